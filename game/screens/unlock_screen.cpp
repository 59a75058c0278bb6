/*
 * Presents a level's unlocks one at a time and can send the unlocked picture flying to the tool
 * shelf. ShowEndScreen picks the next unlock, Present fills the screen and switches it on, and
 * then the plain or the shelf animation plays. On the shelf path the animator's end event clones
 * the picture, and the clone flies to its stowage and destroys itself there. InitForLevel comes
 * before the first showing, since it sets the level to look up and restarts the count.
 */
#include "game/screens/unlock_screen.h"

#include "framework/core/delays.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "framework/ui/generic_text.h"
#include "game/levels/level_funnel.h"
#include "game/screens/tool_shelf.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kJumpHeight = 1000;
constexpr Vec2 kStowedSize{250};
constexpr float kShelfFillSeconds = 0.3f;
constexpr int kOverTheShelf = 1;  // A canvas's sort order.

}  // namespace

void UnlockSprite::SetToStowage(VelmoraStates state) {
  ToolShelf& shelf = ToolShelf::Find();
  shelf.CanGoOutWithBackButton = false;
  shelf.Owner().SetActive(true);
  shelf.DoInAnimation();
  Vibration::Instance().Light();
  // The shelf is already coming in at this point, so a step without a stowage still opens it, and
  // only the flying picture is dropped.
  const Ref<ToolShelfStowage> stowage = shelf.GetStowage(state);
  if (!stowage) return Owner().Destroy();

  SceneObject& sprite = Owner();
  sprite.SetParent(&stowage->Owner());
  sprite.AddComponent<Canvas>([](Canvas& canvas) { canvas.sortOrder = kOverTheShelf; });
  RectTransform& rect = sprite.RequireComponent<RectTransform>();
  const SceneObject& place = stowage->fullImage->Owner();
  // The start is read after the change of parent, so it is measured from the stowage and not from
  // the unlock screen.
  const auto jump = [&sprite, from = sprite.LocalPosition(), to = place.LocalPosition()](float progress) {
    // The added height is a parabola that is zero at both ends: progress 0.25 gives 1000 * 4 *
    // 0.25 * 0.75 = 750, and 0.5 gives the full 1000.
    sprite.SetLocalPosition(Lerp(from, to, progress) + kUp * (kJumpHeight * 4 * progress * (1 - progress)));
  };
  const auto land = [&sprite, stowage, shelf = Ref(shelf)] {
    stowage->SetActive();
    stowage->particle->Play();
    shelf->SetFillRatio(kShelfFillSeconds);
    sprite.Destroy();
  };
  const float seconds = shelf.inDuration;
  // The four tweens share one duration and one ease, so move, turn, resize and scale end together.
  // That is why hanging the landing on the scale tween alone is enough, and it runs once.
  for (const Tween& tween : {Tween::Run(this, seconds, jump), TweenLocalRotate(sprite, place.LocalRotation(), seconds),
                             TweenTo(&rect, rect.size, kStowedSize, seconds),
                             TweenScale(sprite, Vec3(1), seconds).OnComplete({this, land})}) {
    tween.SetEase(Ease::InOutSine);
  }
}

void UnlockScreenShelfAnimator::Describe(Fields& fields) { fields.Require("unlockSprite", unlockSprite); }

void UnlockScreenShelfAnimator::OnCreate() {
  Owner().RequireComponent<Animator>().EventReached.Connect(this, [this](const std::string& event) {
    if (event == "OnUnlockScreenAnimationEnd") OnUnlockScreenAnimationEnd();
  });
}

void UnlockScreenShelfAnimator::Init() {
  // The end event uses this reference, so Init has to run before the animation is played. It also
  // switches the picture back on, which an earlier flight left hidden.
  _toolShelf = ToolShelf::Find();
  unlockSprite->Owner().SetActive(true);
}

void UnlockScreenShelfAnimator::OnUnlockScreenAnimationEnd() {
  // The shelf gets its unlocks before the flight is scheduled, because SetToStowage looks up the
  // stowage for this state.
  _toolShelf->SetUnlocksInToolShelf({unlockStateType});
  SceneObject& source = unlockSprite->Owner();
  // Only the copy flies and is destroyed. The source stays under its parent, merely hidden, for
  // the next unlock.
  UnlockSprite& copy = source.Clone(source.Parent()).RequireComponent<UnlockSprite>();
  source.SetActive(false);
  Owner().RequireComponent<UnlockItemsScreen>().unlockParticle->Stop();
  // The state is captured by value, so a later change of unlockStateType does not redirect a
  // flight that is waiting.
  DelayUtility::DelayedCall(&copy, [&copy, state = unlockStateType] { copy.SetToStowage(state); });
}

void UnlockItemsScreen::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("image", image);
  fields.Require("button", button);
  fields.Add("text", text);
  fields.Require("animator", animator);
  fields.Add("animationName", animationName);
  fields.Add("shelfAnim", shelfAnim);
  fields.Add("objectsToCloseOnShelfAnimation", objectsToCloseOnShelfAnimation);
  fields.Require("unlockParticle", unlockParticle);
}

void UnlockItemsScreen::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  button->Clicked.Connect(this, &UnlockItemsScreen::OnClick);
  // The shelf's button is known only once Init has stored it, so a subscription made before that
  // connects just the screen's own button.
  if (_shelfButton) _shelfButton->Clicked.Connect(this, &UnlockItemsScreen::OnShelfButtonClicked);
}

void UnlockItemsScreen::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  button->Clicked.Disconnect(this);
  if (_shelfButton) _shelfButton->Clicked.Disconnect(this);
}

void UnlockItemsScreen::Present(const UnlockScreenData& unlock, UnlockScreenShelfAnimator& shelfAnimator) {
  Init(unlock.unlockSprite, unlock.unlockText);
  Owner().SetActive(true);
  shelfAnimator.Init();
  // The flight needs both flags; an unlock that is no state, or that does not ask for the shelf,
  // gets the plain animation. The state is stored before playing because the end event reads it.
  if (!unlock.isStateUnlock || !unlock.doShelfAnimation) return PlayAnim();
  shelfAnimator.unlockStateType = unlock.velmoraStates;
  PlayShelfAnim();
}

void UnlockItemsScreen::OnNextTap(Action action) {
  onTapButtonEvent.Connect(this, [this, action] {
    // Disconnecting comes first, so that a handler which the action itself connects for the
    // following tap is kept.
    onTapButtonEvent.DisconnectAll();
    action();
  });
}

void UnlockItemsScreen::Init(std::shared_ptr<Sprite> sprite, std::string message) {
  constexpr std::string_view kSaidAlready = "UNLOCKED!";
  _shelfButton = ToolShelf::Find().backButton;
  image->sprite = std::move(sprite);
  // The search resumes where the last match was cut out, and ends at npos. Spaces around the words
  // stay: "BRUSH UNLOCKED!" becomes "BRUSH ".
  for (size_t at = 0; (at = message.find(kSaidAlready, at)) != message.npos;) message.erase(at, kSaidAlready.size());
  if (text) text->SetText(std::move(message));
  KZ_Audio_Manager::Instance().PlaySound(Sound::UnlockItem);
}

void UnlockItemsScreen::Play(const std::string& state, bool withClosableObjects) {
  unlockParticle->Play();
  // Set on both paths, so that a plain showing brings back what a shelf showing has hidden.
  for (const Ref<SceneObject>& object : objectsToCloseOnShelfAnimation) object->SetActive(withClosableObjects);
  animator->Play(state);
}

void UnlockItemsScreen::OnShelfButtonClicked() {
  ToolShelf::Find().DoOutAnimation();
  onTapButtonEvent.Emit();
}

std::vector<UnlockScreenData> UnlockScreenControllerWithoutLoading::GetUnlocks(int level) {
  std::vector<UnlockScreenData> unlocks;
  for (const UnlockData& entry : LevelFunnelManager::GetCurrentLevelFunnel().unlocksWithoutLoadingData->unlocksData) {
    if (entry.unlockLevel == level) unlocks.push_back(entry.unlockScreenData);
  }
  return unlocks;
}

void UnlockScreenControllerWithoutLoading::Describe(Fields& fields) {
  fields.Require("unlockItemsScreen", unlockItemsScreen);
  fields.Require("unlockScreenShelfAnimator", unlockScreenShelfAnimator);
}

void UnlockScreenControllerWithoutLoading::InitForLevel(int level) {
  _currentUnlock = 0;
  _level = level;
}

void UnlockScreenControllerWithoutLoading::ShowEndScreen() {
  const std::vector<UnlockScreenData> unlocks = GetUnlocks(_level);
  if (unlocks.empty()) return Log::Error("Trying to show unlock screen but there is no unlock in level {}", _level);
  // With two unlocks the first showing takes index 0 and the second index 1; a third would make
  // at() throw std::out_of_range.
  unlockItemsScreen->Present(unlocks.at(_currentUnlock++), *unlockScreenShelfAnimator);
}
