/*
 * Moves a value towards a target by damping, at a constant rate or at once, for floats and vectors
 * alike. The owner sets `targetValue`, calls `Update` once a frame and reads `CurrentValue`.
 */
#pragma once

#include "platform/base/clock.h"
#include "platform/data/fields.h"

enum class SpeedCalculatorType { SmoothDamp, Linear, Direct };

/// A value that follows a target, one step each time its owner calls `Update`.
template <class T>
class Smoother {
 public:
  void Describe(Fields& fields) {
    fields.Add("speedCalculatorType", speedCalculatorType);
    fields.Add("smoothTime", smoothTime);
    fields.Add("speed", speed);
    fields.Add("targetValue", targetValue);
  }

  /// Jumps to `target`.
  void Init(T target) {
    targetValue = _currentValue = target;
    // Without this, a damped value would carry its old motion into the first steps after the jump.
    _currentVelocity = T(0);
  }
  // For use after the fields are read: they hold the target but not the current value, which would
  // otherwise start from zero and travel there.
  void Init() { Init(targetValue); }

  void Update() {
    switch (speedCalculatorType) {
      case SpeedCalculatorType::SmoothDamp:
        // The velocity is kept between calls, since the damping updates it and needs it again in
        // the next step.
        _currentValue = SmoothDamp(_currentValue, targetValue, _currentVelocity, smoothTime, Clock::Delta());
        break;
      case SpeedCalculatorType::Linear:
        // At speed 5 and a frame of 0.02 seconds the step is 0.1, so going from 0 to 1 takes about
        // ten updates.
        _currentValue = MoveTowards(_currentValue, targetValue, speed * Clock::Delta());
        break;
      default:
        _currentValue = targetValue;
    }
  }

  T CurrentValue() const { return _currentValue; }

  SpeedCalculatorType speedCalculatorType = SpeedCalculatorType::SmoothDamp;
  float smoothTime;  ///< Seconds, for the damped kind.
  float speed = 5;   ///< Units a second, for the linear kind.
  T targetValue{0};

 protected:
  explicit Smoother(float defaultSmoothTime) : smoothTime(defaultSmoothTime) {}

 private:
  T _currentValue{0};
  T _currentVelocity{0};
};

class KZ_SpeedCalculator : public Smoother<float> {
 public:
  KZ_SpeedCalculator() : Smoother(0.1f) {}

  // The comparison is strict, so an error of 0 gives false even exactly on the target.
  bool IsOnTarget(float error) const { return std::abs(targetValue - CurrentValue()) < error; }
  int CurrentValueInt() const { return RoundToInt(CurrentValue()); }
  int TargetValueInt() const { return RoundToInt(targetValue); }
};

class KZ_SpeedCalculatorVector3 : public Smoother<Vec3> {
 public:
  KZ_SpeedCalculatorVector3() : Smoother(0.5f) {}
};
