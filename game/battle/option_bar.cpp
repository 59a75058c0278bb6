#include "game/battle/option_bar.h"

#include "framework/services/feedback.h"
#include "game/battle/battle.h"
#include "game/battle/time_bar.h"
#include "platform/input/input.h"
#include "platform/tween/motions.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace {

using OptionBar = MiniGameChooseBattleBaseUiChooseBarControl;
using Card = MiniGameChooseBattleBaseChooseBarButton;

constexpr int kLikesOfARightChoice = 800;
/// After the bar has come to rest, before it takes a press: about what a player needs to see that the bar has changed,
/// so that a tap that she meant for the bar before is not taken by this one.
constexpr float kReactionSeconds = 0.5f;
/// How a card that takes no press yet shakes its head.
constexpr Vec3 kRefusalTurn{0, 0, 14};
constexpr float kRefusalSeconds = 0.35f;

}  // namespace

void OptionBar::OnEnable() {
  UiChooseBarControl::OnEnable();
  TakePresses(false);
  const auto& step = Battle().chooseBattleLevelData().RequireStateData(Battle().GetChooseBattleState(GetID()));
  if (step.buttons.size() > UiChooseOptions.size())
    throw DataError(Path() + " has fewer cards than its step has options");
  // The cards are enabled after their bar, and find out then whether a video is ready.
  for (size_t i = 0; i < UiChooseOptions.size(); ++i) {
    const bool isUsed = i < step.buttons.size();
    if (isUsed) dynamic_cast<Card&>(*UiChooseOptions[i]).Offer(step.buttons[i]);
    if (!isUsed) UiChooseOptions[i]->Owner().SetActive(false);
  }
}

float OptionBar::Show() {
  if (showing) return 0;
  const float seconds = UiChooseBarControl::Show();
  TakePresses(false);
  Tween::Delay(this, seconds + kReactionSeconds, {this, [this] { TakePresses(showing); }});
  return seconds;
}

void OptionBar::OnUpdate() {
  if (!showing || takesPresses_ || !Input::PointerWentDown()) return;
  const SceneObject* hit = UiPointer::HitTest(Input::PointerPosition());
  for (const auto& card : UiChooseOptions) {
    if (!hit || !hit->IsWithin(card->Owner())) continue;
    // Upright first, so that a shake over a shake still ends upright.
    card->Owner().SetLocalRotation(kNoRotation);
    TweenShakeRotation(card->Owner(), kRefusalTurn, kRefusalSeconds);
  }
}

float OptionBar::Hide() {
  TakePresses(false);
  return UiChooseBarControl::Hide();
}

void OptionBar::TakePresses(bool taking) {
  takesPresses_ = taking;
  Owner().GetOrAddComponent<CanvasGroup>().interactable = taking;
}

void OptionBar::DisablePresseds() {
  MiniGameChooseBattleTimeBar::isPaused = false;
  for (const auto& card : UiChooseOptions) {
    if (card->pressed) card->pressed->SetActive(false);
  }
}

void Card::Describe(Fields& fields) {
  UpgradeChooseBarButton::Describe(fields);
  fields.Add("bar", bar);
}

void Card::Offer(const ButtonSprites& option) {
  if (!bar) bar = Owner().GetComponentInParent<OptionBar>();
  onlyAdsCanUnlock = option.isRv;
  likeCount = option.optionsLikeCounts;
  option.isRv ? SetLocked() : SetUnlocked();
  const auto& sprites = option.optionsEnums->enumSprite;
  for (size_t layer = 0; layer < itemImage.size(); ++layer) {
    itemImage[layer]->sprite = layer < sprites.size() ? sprites[layer] : nullptr;
    itemImage[layer]->Owner().SetActive(itemImage[layer]->sprite != nullptr);
  }
  currentUpgrade = option.optionsEnums;
}

void Card::OnClick() {
  MiniGameChooseBattleTimeBar::isPaused = true;
  if (IsUnlocked()) Mark();
}

void Card::RvFailedAction() { MiniGameChooseBattleTimeBar::isPaused = false; }

BattleOption Card::GetOption() const {
  Mark();
  Owner().RequireComponent<RvButtonAdsReady>().EnableGraphicsAndButtons();
  if (likeCount > kLikesOfARightChoice) KZ_FeedbackSystem_FeedbackHelper::isRightChoiceBattle = true;
  return currentUpgrade;
}

void Card::Mark() const {
  bar->DisablePresseds();
  if (pressed) pressed->SetActive(true);
}
