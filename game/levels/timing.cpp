/*
 * Drives the tweens by hand, ties the physics step to a chosen rate and measures the frame rate.
 * `TimeController` averages its smoothed readings at intervals, and on request passes the result
 * to `PhysicsTimeSetter`.
 */
#include "game/levels/timing.h"

#include "platform/base/clock.h"

void TweenUpdater::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("updateType", updateType);
}

void TweenUpdater::UseThisInsteadOfAwake() {
  dontDestroyOnLoad = true;
  Tweens::defaultUpdateType = updateType;
}

void TweenUpdater::OnUpdate() {
  // With another update type this must stay idle, since only manual tweens wait for this call.
  if (updateType == Tweens::UpdateType::Manual) Tweens::Update(updateType, Clock::Delta(), Clock::UnscaledDelta());
}

void PhysicsTimeSetter::UseThisInsteadOfAwake() {
  // Taken before the first `SetPhysicsFPS`, as a ratio of 0 would make the longest step 0. Steps
  // of 0.02 and 0.1 give 5, so a rate of 25 later yields 0.04 and 0.2.
  _maxAllowedTimeStepMultiplier = Clock::maxStep / Clock::fixedStep;
  Current = RoundToInt(1 / Clock::fixedStep);
}

void PhysicsTimeSetter::SetPhysicsFPS(int target) {
  Clock::fixedStep = 1.0f / target;
  Clock::maxStep = _maxAllowedTimeStepMultiplier * Clock::fixedStep;
  Current = target;
}

void TimeController::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("defaultPhysicsFps", defaultPhysicsFps);
  fields.Add("fpsCalculationInterval", fpsCalculationInterval);
}

void TimeController::UseThisInsteadOfAwake() {
  SetPhysicsFPS(defaultPhysicsFps);
  StartRoutine(AverageEvery(fpsCalculationInterval));
}

void TimeController::SetPhysicsFPSAccordingToPerformance() {
  constexpr int kLowestRate = 20;
  // With the default of 50, an average of 34.6 gives 35, 12 gives 20, and 60 gives 50.
  SetPhysicsFPS(AveragedFPS < defaultPhysicsFps ? std::max(kLowestRate, RoundToInt(AveragedFPS)) : defaultPhysicsFps);
}

void TimeController::OnUpdate() {
  constexpr float kSmoothing = 0.1f;
  deltaTime = Lerp(deltaTime, Clock::UnscaledDelta(), kSmoothing);
  // No time has passed yet, so dividing would give no usable rate.
  if (deltaTime <= 0) return;
  FPS = 1 / deltaTime;
  _summedFps += FPS;
  ++deltaTimeSumCount;
}

Routine TimeController::AverageEvery(float seconds) {
  // Delays the first average to the end of the second interval, 10 seconds by default; it covers
  // the frames of both.
  co_await Wait::Seconds(seconds);
  while (true) {
    co_await Wait::Seconds(seconds);
    // Both sums restart at zero for the next interval. The lower bound of 1 avoids dividing by
    // zero when no frame was counted.
    AveragedFPS = std::exchange(_summedFps, 0) / std::max(1, std::exchange(deltaTimeSumCount, 0));
    AverageFPSChanged.Emit();
  }
}
