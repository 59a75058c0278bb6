/*
 * Reveals the battle's theme in two chained motions: the picture grows for a second, and when that
 * ends it travels to its resting place for another. SetThemeSprite starts them while the element
 * is subscribed.
 */
#include "game/battle/theme_screen.h"

#include "game/battle/battle.h"
#include "platform/tween/motions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using ThemeScreen = CompetitorThemeSelectionUI;

constexpr float kGrowSeconds = 1;
constexpr float kMoveSeconds = 1;

}  // namespace

void ThemeScreen::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("themeImage", themeImage);
  fields.Require("themeTitle", themeTitle);
  fields.Require("themeImageEndPos", themeImageEndPos);
}

void ThemeScreen::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  SetThemeSprite.Connect(this, &ThemeScreen::SetSprite);
}

void ThemeScreen::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  SetThemeSprite.Disconnect(this);
}

void ThemeScreen::SetSprite(std::shared_ptr<Sprite> themeSprite) {
  themeImage->sprite = std::move(themeSprite);
  // The title comes from the current battle, not from the signal, so that battle must have a theme
  // asset.
  themeTitle->text = Battle().chooseBattleLevelData().themeAsset->title;
  TweenScale(themeImage->Owner(), Vec3(1), kGrowSeconds)
      .SetEase(Ease::OutElastic)
      .OnComplete({this, &ThemeScreen::MoveAside});
}

void ThemeScreen::MoveAside() {
  SceneObject& picture = themeImage->Owner();
  // Once the picture is a child of the end spot, local position 0 and scale 1 are the spot's own.
  picture.SetParent(&*themeImageEndPos);
  TweenLocalMove(picture, Vec3(0), kMoveSeconds).SetEase(Ease::InOutBack);
  TweenScale(picture, Vec3(1), kMoveSeconds).SetEase(Ease::InOutBack);
}
