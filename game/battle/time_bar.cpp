#include "game/battle/time_bar.h"

#include "framework/core/debug_log.h"
#include "game/battle/battle.h"
#include "platform/base/clock.h"
#include "platform/ui/image.h"

namespace {

using TimeBar = MiniGameChooseBattleTimeBar;

constexpr float kEmpty = 1;
constexpr float kSecondsToNextStep = 1;

}  // namespace

void TimeBar::Describe(Fields& fields) { fields.Require("progress", progress); }

void TimeBar::OnCreate() {
  ResetProgressValue();
  progress->fillAmount = 1;
}

void TimeBar::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  OnResetProgressValue.Connect(this, &TimeBar::ResetProgressValue);
  _timeBarRanOut = false;
}

void TimeBar::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  OnResetProgressValue.Disconnect(this);
}

void TimeBar::OnUpdate() {
  if (isPaused) return;
  progress->fillAmount = progressValue / kFull;
  progressValue -= Clock::Delta() * CountingSpeed();
  if (progressValue >= kEmpty || std::exchange(_timeBarRanOut, true)) return;
  if (const auto battle = MiniGameChooseBattleGameStateManager::ChooseBattleStateManagerInstance()) {
    battle->NextState(kSecondsToNextStep, kSecondsToNextStep);
  }
  DebugHelper::Log("red", "Time Bar Ran Out");
}
