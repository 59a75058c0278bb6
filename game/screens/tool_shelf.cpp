/*
 * Runs the shelf on which unlocked steps show their tool and the others a silhouette.
 * `SetUnlocksInToolShelf` collects the unlocked steps, saves them, and has `Init` read the saved
 * data back into the places and the progress fill. The shelf opens as a screen of its own through
 * `SetWithTransition`, or as a mere panel through `DoInAnimation`; both remember the screen they
 * cover, for `ReturnToOldScreen`. The fill rests on `unlockedShelfCount`, which
 * `GetUnlockedStatesList` renews.
 */
#include "game/screens/tool_shelf.h"

#include "framework/core/fader.h"
#include "framework/services/audio.h"
#include "game/levels/unlocks.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using UserData = KZ_DataControl_UserDataController;

constexpr Color kUnlockedTextColor{0.91f, 0.48f, 0.93f};
constexpr float kTextColorSeconds = 0.3f;
constexpr float kBackgroundFadeSeconds = 0.3f;

void LogUnlockedCount(float count) { Log::Info("unlocked shelf count is {}", count); }

}  // namespace

void ToolStowageData::Describe(Fields& fields) {
  fields.Require("velmoraStates", velmoraStates);
  fields.Require("fullSprite", fullSprite);
  fields.Require("silhouetteSprite", silhouetteSprite);
  fields.Require("title", title);
}

const ToolStowageData* ToolShelfSpritesDataHolder::GetToolStowageData(VelmoraStates state) const {
  // The first entry for a step wins. The pointer leads into this asset's table and is good only as
  // long as that is.
  const auto found = std::ranges::find(toolStowagesData, state, &ToolStowageData::velmoraStates);
  return found == toolStowagesData.end() ? nullptr : &*found;
}

void ToolShelfStowage::Describe(Fields& fields) {
  fields.Add("stateType", stateType);
  fields.Require("sprites", sprites);
  fields.Require("fullImage", fullImage);
  fields.Require("silhouette", silhouette);
  fields.Require("lightImage", lightImage);
  fields.Require("text", text);
  fields.Require("particle", particle);
}

void ToolShelfStowage::OnCreate() {
  const ToolStowageData* data = sprites->GetToolStowageData(stateType);
  // A step without an entry is only logged, and the place keeps the images and text it already
  // has.
  if (!data) return Log::Error("The tool shelf has no picture of {}", EnumName(stateType));
  fullImage->sprite = data->fullSprite;
  silhouette->sprite = data->silhouetteSprite;
  text->text = data->title;
}

void ToolShelfStowage::Init(bool unlocked) {
  // Only unlocking touches the colour; `Init(false)` leaves it as it is.
  if (unlocked) SetTextColor(kTextColorSeconds);
  fullImage->Owner().SetActive(unlocked);
  lightImage->SetActive(unlocked);
  silhouette->Owner().SetActive(!unlocked);
}

void ToolShelfStowage::SetTextColor(float duration) { TweenTo(text.Get(), text->color, kUnlockedTextColor, duration); }

ToolShelf& ToolShelf::Find() {
  // The cast gives null both for a missing screen and for one of another type, and `Ref` turns
  // either into the throw.
  return *Ref(dynamic_cast<ToolShelf*>(KZ_UISystem_UIManager::Instance().GetScreen(ScreenCode::ToolShelf)));
}

void ToolShelf::Describe(Fields& fields) {
  KZ_UISystem_UIScreen::Describe(fields);
  fields.Require("shelfUIElement", shelfUIElement);
  fields.Add("inDuration", inDuration);
  fields.Require("backButton", backButton);
  fields.Require("background", background);
  fields.Require("toolShelfProgressionFill", toolShelfProgressionFill);
}

void ToolShelf::SubscribeEvents() { backButton->Clicked.Connect(this, &ToolShelf::OnBackClicked); }

void ToolShelf::UnsubscribeEvents() { backButton->Clicked.Disconnect(this); }

void ToolShelf::OnBackClicked() {
  // The click is heard even while leaving is not allowed.
  KZ_Audio_Manager::Instance().PlaySound(Sound::GeneralButton);
  if (CanGoOutWithBackButton) ReturnToOldScreen();
}

void ToolShelf::Init() {
  // Inactive places count too: without them the map would lack their steps and the share would be
  // taken of too small a total. If two places have the same step, the later one replaces the
  // earlier.
  for (ToolShelfStowage* stowage : Owner().GetComponentsInChildren<ToolShelfStowage>(Inactive::Include)) {
    _stowages[stowage->stateType] = stowage;
  }
  const auto saved = UserData::ReadData<StatesUnlockedData>();
  for (const auto& [step, stowage] : _stowages) stowage->Init(saved.IsStateUnlocked(step));
  // `Init` does not count the steps itself, so `GetUnlockedStatesList` must have run before. With
  // 3 steps unlocked and 12 places the fill is 0.25.
  toolShelfProgressionFill->fillAmount = UnlockedShare();
}

void ToolShelf::SetUnlocksInToolShelf(const Steps& exceptions) {
  // Saving has to precede `Init`, which shows what is saved. The inner call also sets the count
  // that the fill needs.
  SetShelvesUnlocked(GetUnlockedStatesList(exceptions));
  Init();
  LogUnlockedCount(unlockedShelfCount);
}

ToolShelf::Steps ToolShelf::GetUnlockedStatesList(const Steps& exceptions) {
  Steps steps = UnlockedStateHelper::GetUnlockedStatesList();
  for (const VelmoraStates exception : exceptions) {
    // Exceptions that are not unlocked are passed over.
    if (const auto found = std::ranges::find(steps, exception); found != steps.end()) steps.erase(found);
  }
  unlockedShelfCount = steps.size();
  return steps;
}

void ToolShelf::SetShelvesUnlocked(const Steps& steps) {
  auto saved = UserData::ReadData<StatesUnlockedData>();
  // Steps are only added to what was saved, so a step saved earlier stays there even if it is now
  // an exception.
  for (const VelmoraStates step : steps) saved.AddUnlockedState(step);
  UserData::SaveData(saved);
}

void ToolShelf::SetFillRatio(float duration) {
  // Called for the count alone, this time without exceptions. If one of 3 unlocked steps had been
  // held back on a shelf of 12, the fill now moves from 2/12 to 3/12.
  GetUnlockedStatesList();
  TweenTo(toolShelfProgressionFill.Get(), toolShelfProgressionFill->fillAmount, UnlockedShare(), duration);
  LogUnlockedCount(unlockedShelfCount);
}

ToolShelfStowage* ToolShelf::GetStowage(VelmoraStates state) const {
  return _stowages.contains(state) ? _stowages.at(state).Get() : nullptr;
}

void ToolShelf::RememberScreen() {
  const ScreenCode current = KZ_UISystem_UIManager::Instance().CurrentScreen();
  // If the shelf itself is current, the earlier note is kept; otherwise `ReturnToOldScreen` would
  // lead back to the shelf.
  if (current != screenCode) _screenBeforeToolshelf = current;
}

void ToolShelf::DoInAnimation() {
  RememberScreen();
  // Otherwise what the screen below offers, such as its rate-us button, peeks out beside the panel.
  background->SetActive(true);
  if (CanvasGroup* group = background->GetComponent<CanvasGroup>()) {
    // Starts from clear each time, since an earlier opening leaves the group opaque.
    group->alpha = 0;
    TweenTo(group, group->alpha, 1.0f, kBackgroundFadeSeconds);
  }
  shelfUIElement->Show();
}

void ToolShelf::DoOutAnimation() {
  // Puts away only the panel and its background; the manager's current screen is not changed.
  background->SetActive(false);
  shelfUIElement->HideImmediate();
}

void ToolShelf::SetWithTransition() {
  toolShelfProgressionFill->fillAmount = UnlockedShare();
  const auto open = [this] {
    RememberScreen();  // Only now, since a level that was started a moment ago changes the screen during the fade.
    background->SetActive(true);
    // Shown at full strength, because the fader already hides the change and `DoInAnimation` may
    // have left the group partly clear.
    if (CanvasGroup* group = background->GetComponent<CanvasGroup>()) group->alpha = 1;
    // Must follow `RememberScreen`, which could no longer see the old screen after this.
    KZ_UISystem_UIManager::Instance().SetScreen(screenCode);
    shelfUIElement->ShowImmediate();
    backButton->interactable = true;
  };
  Fader::Instance().DoFade({this, open});
}

void ToolShelf::ReturnToOldScreen() {
  const auto close = [this] {
    background->SetActive(false);
    KZ_UISystem_UIManager::Instance().SetScreen(_screenBeforeToolshelf);
    shelfUIElement->HideImmediate();
  };
  Fader::Instance().DoFade({this, close});
}

void ToolShelfButton::OnClick() {
  Log::Info("Tool shelf button clicked");
  ToolShelf& shelf = ToolShelf::Find();
  // Comes before the transition, which sets the fill from the count that this call renews.
  shelf.SetUnlocksInToolShelf();
  shelf.SetWithTransition();
  // Whoever opened the shelf before may have barred the way back; from this button it is open.
  shelf.CanGoOutWithBackButton = true;
}
