#include "game/battle/time_bar.h"

#include "framework/core/debug_log.h"
#include "game/battle/battle.h"
#include "platform/base/clock.h"
#include "platform/ui/image.h"

namespace {

using TimeBar = MiniGameChooseBattleTimeBar;

constexpr float kEmpty = 1;
constexpr float kSecondsToNextStep = 1;
constexpr float kBeatsPerSecond = 2;
constexpr float kBeatGrowth = 0.22f;
/// How far toward the warning colour the backing goes at the height of a beat.
constexpr float kBackingBeat = 0.6f;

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

void TimeBarWarning::Describe(Fields& fields) {
  fields.Require("timeBar", timeBar);
  fields.Require("clock", clock);
  fields.Require("warningColor", warningColor);
  fields.Add("warningSeconds", warningSeconds);
}

void TimeBarWarning::OnCreate() {
  calmFill = timeBar->progress->color;
  calmBacking = timeBar->Owner().RequireComponent<Image>().color;
}

void TimeBarWarning::OnUpdate() {
  const float speed = TimeBar::CountingSpeed();
  const float secondsLeft = speed > 0 ? (timeBar->progressValue - kEmpty) / speed : warningSeconds;
  const bool warns = secondsLeft < warningSeconds && !TimeBar::isPaused;
  timeBar->progress->color = warns ? warningColor : calmFill;
  const float beat = warns ? std::abs(std::sin(float(Clock::Now()) * glm::pi<float>() * kBeatsPerSecond)) : 0;
  clock->SetLocalScale(Vec3(1 + kBeatGrowth * beat));
  timeBar->Owner().RequireComponent<Image>().color = Lerp(calmBacking, warningColor, kBackingBeat * beat);
}
