#pragma once

#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

/// Advances every tween of the game, from its own place in the frame.
class TweenUpdater : public KZ_Patterns_SingletonMono<TweenUpdater> {
 public:
  void Describe(Fields& fields) override;

  Tweens::UpdateType updateType = Tweens::UpdateType::Manual;

 private:
  void UseThisInsteadOfAwake() override;
  void OnUpdate() override;
};

/// Turns a physics rate into the clock's fixed step, and keeps the longest frame in proportion.
class PhysicsTimeSetter : public KZ_Patterns_SingletonMono<PhysicsTimeSetter> {
 public:
  void SetPhysicsFPS(int target);

  int Current = 0;  ///< Steps a second.

 private:
  void UseThisInsteadOfAwake() override;

  float _maxAllowedTimeStepMultiplier = 0;
};

/// Sets the physics rate, and measures the frame rate.
class TimeController : public KZ_Patterns_SingletonMono<TimeController> {
 public:
  void Describe(Fields& fields) override;
  void SetPhysicsFPS(int fps) { PhysicsTimeSetter::Instance().SetPhysicsFPS(fps); }
  /// Lowers the physics rate to the measured frame rate, within reason.
  void SetPhysicsFPSAccordingToPerformance();

  int defaultPhysicsFps = 50;
  float fpsCalculationInterval = 5;  ///< Seconds.
  float AveragedFPS = 60;
  float FPS = 0;
  Signal<> AverageFPSChanged;

 private:
  void UseThisInsteadOfAwake() override;
  void OnUpdate() override;
  Routine AverageEvery(float seconds);

  float deltaTime = 0;  ///< Smoothed.
  int deltaTimeSumCount = 0;
  float _summedFps = 0;
};
