/*
 * Moves a bar toward the next unlock as levels are won, and shows a percentage for the unlock
 * screen. `HandleUnlock` picks the active bar, fixes the range of the current level, shows the old
 * progress and stores the target; after the delay, `Init` lets the bar grow to it. `_currentData`
 * holds the same range through both, although the level counter advances in between.
 * `ShowEndScreen` later presents that range's unlock.
 */
#include "game/screens/unlock_progress.h"

#include "framework/core/progression.h"
#include "framework/services/audio.h"
#include "framework/ui/progress_bar.h"
#include "game/levels/level_funnel.h"
#include "game/screens/unlock_screen.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kWhole = 100;
constexpr int kFurtherTicks = 10;
constexpr float kSecondsBetweenTicks = 0.12f;
constexpr float kFullEnough = 0.98f;

void Tick() { KZ_Audio_Manager::Instance().PlaySound(Sound::UiEndLevelScreenUnlockBar); }

}  // namespace

void ProgressBarInLevel::Describe(Fields& fields) {
  fields.Require("progressBar", progressBar);
  fields.Add("fillImage", fillImage);
}

void ProgressBarInLevel::SetSprite(std::shared_ptr<Sprite> sprite) const { fillImage->sprite = std::move(sprite); }

void UnlockScreenUiControl::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("targetImage", targetImage);
  fields.Require("progressBar", progressBar);
  fields.Require("progressBars", progressBars);
  fields.Require("unlockItemsScreen", unlockItemsScreen);
  fields.Require("unlockScreenShelfAnimator", unlockScreenShelfAnimator);
  fields.Add("activateEffectObject", activateEffectObject);
  fields.Add("delay", delay);
}

void UnlockScreenUiControl::HandleUnlock() {
  // Comes before `ShowProgress`, which works on the chosen bar and may switch it off.
  ChooseBar();
  SetCurrentData();
  // At level 7, offset -1 asks for the percentage at 7 - 1 + 1 = 7, and the target below, with
  // offset 0, for that at 8. Once the win has moved the counter to 8, `Init` uses -2 and gets 8 -
  // 2 + 1 = 7, the same starting point.
  if (ShowProgress(-1)) {
    // Dropping the old connection first keeps a repeated call from connecting the handler twice.
    Fill().FillEvent.Disconnect(this);
    Fill().FillEvent.Connect(this, &UnlockScreenUiControl::OnProgressBarFill);
    targetPercent = GetCurrentPercentageRatio(0);
  }
  // Runs even without a range, since `Init` also puts the unlock screen away. Unscaled time keeps
  // it going when the game is slowed or paused.
  Tween::Delay(this, delay, {this, &UnlockScreenUiControl::Init}).SetUnscaled();
}

void UnlockScreenUiControl::ChooseBar() {
  for (const ProgressBarInLevel& entry : progressBars) {
    const bool active = entry.progressBar->Owner().IsActiveInHierarchy();
    Log::Info("{}", active ? "Progress bar is active" : "Progress bar is not active");
    // If no bar is active, the bar and image set before stay in use.
    if (!active) continue;
    progressBar = entry.progressBar;
    targetImage = entry.fillImage;
  }
}

void UnlockScreenUiControl::Init() {
  SetUnlockScreen(false);
  if (!ShowProgress(-2)) return;
  Log::Info("Target percent in init is {}", targetPercent);
  progressBar->SetRatio(targetPercent);
  Tick();
  // Ten more ticks follow the first, at 0.12, 0.24 and so on up to 1.2 seconds.
  for (int i = 1; i <= kFurtherTicks; ++i) Tween::Delay(this, i * kSecondsBetweenTicks, Tick).SetUnscaled();
}

bool UnlockScreenUiControl::ShowProgress(int offset) {
  // Set both ways, so a bar hidden for a level in no range comes back with the next range.
  progressBar->Owner().SetActive(_currentData.has_value());
  if (!_currentData) return false;
  Fill().SetDirectly(GetCurrentPercentageRatio(offset));
  if (targetImage) targetImage->sprite = _currentData->fillSprite;
  return true;
}

KZ_UIComponents_ProgressBarFillData& UnlockScreenUiControl::Fill() const { return progressBar->fillData.at(0); }

void UnlockScreenUiControl::OnProgressBarFill(KZ_UIComponents_ProgressBarFillData&) {
  Log::Info("Progress bar fill with percent {}", _currentData.value().GetCurrentPercent(GetLevel()));
  for (const Ref<SceneObject>& effect : activateEffectObject) effect->SetActive(true);
  if (CompletesRange(0)) Log::Info("Opened with");
}

void UnlockScreenUiControl::ShowEndScreen() {
  // Throws when no range is held, so `IsUnlocked` should have given true first.
  unlockItemsScreen->Present(_currentData.value().unlockScreenData, *unlockScreenShelfAnimator);
}

void UnlockScreenUiControl::ConnectEndAction(Action action) { unlockItemsScreen->OnNextTap(std::move(action)); }

void UnlockScreenUiControl::SetUnlockScreen(bool shown) const { unlockItemsScreen->Owner().SetActive(shown); }

int UnlockScreenUiControl::GetLevel() { return KZ_ProgressionSystem_ProgressionManager::CurrentCoreProgression(); }

std::optional<UnlockScreenLevelsData> UnlockScreenUiControl::GetCurrentItemData(int offset) {
  const int level = GetLevel() + offset;
  for (const auto& range : LevelFunnelManager::GetCurrentLevelFunnel().unlockItemsDataHolder->unlockItemsData) {
    // The end is exclusive: a range from 5 with an end of 10 holds levels 5 to 9, and 10 falls to
    // the next. Where ranges overlap, the first in the list wins.
    if (range.from <= level && level < range.End()) return range;
  }
  return std::nullopt;
}

float UnlockScreenUiControl::GetCurrentPercentageRatio(int offset) const {
  // One is added because the percentage is that of the level after the one completed. Throws when
  // no range is held.
  return _currentData.value().GetCurrentPercent(GetLevel() + offset + 1) / kWhole;
}

// The exact comparison holds because 100 / 100 is exactly 1; a percentage of 99.9 does not
// complete the range.
bool UnlockScreenUiControl::CompletesRange(int offset) const { return GetCurrentPercentageRatio(offset) == 1; }

bool UnlockScreenUiControl::IsUnlockedInLevel(int offset) {
  // A range already held is kept, whatever the offset; the offset chooses one only when there is
  // none.
  if (!_currentData) {
    Log::Info("Current data is null");
    _currentData = GetCurrentItemData(offset);
  }
  if (!_currentData) {
    Log::Info("Current data is still null");
    return false;
  }
  Log::Info("Target percent in IsUnlocked is{}", GetCurrentPercentageRatio(offset));
  return CompletesRange(offset);
}

bool UnlockScreenUiControl::IsUnlocked() {
  if (!_currentData) SetCurrentData();
  return _currentData && IsUnlockedInLevel(0);
}

void UnlockScreenUiControl::PrintProgressBarData() const {
  Log::Info("ProgressBar: Image fill is {}", Fill().fillImage->fillAmount);
  Log::Info("ProgressBar: current value is {}", Fill().CurrentValue());
}

void UnlockScreenUiObject::Describe(Fields& fields) {
  KZ_Coinsystem_CounterUI::Describe(fields);
  fields.Require("percent", percent);
  fields.Require("fullImage", fullImage);
}

void UnlockScreenUiObject::InitUnlockScreen(float, float target, std::vector<Ref<SceneObject>> objects) {
  speedCalculator.Init(target);
  _activateObjects = std::move(objects);
}

void UnlockScreenUiObject::OnUpdateCurrentValue() {
  percent->text = fmt::format("{}%", speedCalculator.CurrentValueInt());
  fullImage->fillAmount = speedCalculator.CurrentValue() / kWhole;
  // The objects come on just short of full: a value of 97 stops here with a fill of 0.97, while 99
  // passes. They are switched on again at each update above the mark.
  if (fullImage->fillAmount <= kFullEnough) return;
  for (const Ref<SceneObject>& object : _activateObjects) {
    // Empty references in the list are skipped.
    if (object) object->SetActive(true);
  }
}
