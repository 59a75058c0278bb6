#pragma once

#include "framework/input/calculators.h"

class Rigidbody;

/// The box of the world, on any of its axes, that a mover must stay in.
struct KZ_Movement_Limitations {
  void Describe(Fields& fields);
  Vec3 Clamp(Vec3 position) const;

  bool limitX = false, limitY = false, limitZ = false;
  float minimumX = 0, minimumY = 0, minimumZ = 0;
  float maximumX = 0, maximumY = 0, maximumZ = 0;
};

/// Moves something along two axes, as a runner goes ahead and sideways.
class KZ_Movement_MovementBase : public Component {
 public:
  enum class MoveAxis { X, Y, Z };

  void Describe(Fields& fields) override;

  /// Adds up to `speedBoostValue` to the primary speed: rising for `transitionSpeed` seconds, held for
  /// `boostDuration`, and falling again. It replaces a running boost; without a transition it adds nothing.
  void GiveBoost(float speedBoostValue, float boostDuration, float transitionSpeed);
  Vec3 GetPrimaryMoveDirection() const { return DirectionOf(primaryMovementAxis); }
  Vec3 GetSecondaryMoveDirection() const { return DirectionOf(secondaryMovementAxis); }
  static bool IsPositionBetweenLimits(float value, float min, float max) { return min < value && value < max; }

  MoveAxis primaryMovementAxis = MoveAxis::Z;
  MoveAxis secondaryMovementAxis = MoveAxis::X;
  float primaryMovementSpeed = 0;
  float secondaryMovementSpeed = 0;
  float boostMultiplier = 0;
  KZ_Movement_Limitations limitations;

 protected:
  Vec3 Velocity() const;

  virtual void UseThisInsteadOf_Update() {}
  virtual void OnBoostStarted() {}
  virtual void OnBoostFinished() {}

 private:
  static Vec3 DirectionOf(MoveAxis axis) { return std::array{kRight, kUp, kForward}[static_cast<int>(axis)]; }
  void OnUpdate() final { UseThisInsteadOf_Update(); }
  Routine Boost(float value, float duration, float transition);
  Routine Ramp(float from, float to, float seconds);

  RoutineId ie_IncreaseBoostMultiplierSmooth{};
};

/// Each frame, along the moved object's own axes.
class KZ_Movement_MovementTransform : public KZ_Movement_MovementBase {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> playerTransform;

 private:
  void UseThisInsteadOf_Update() override;
};

/// Each fixed step, along the world's axes.
class KZ_Movement_MovementRigid : public KZ_Movement_MovementBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Rigidbody> playerRigidbody;

 private:
  void OnFixedUpdate() override;
};

/// Steers a mover: its secondary speed is the finger's sideways step, in pixels, times `sensivity`.
class KZ_Movement_Input_DraggingControl : public Component {
 public:
  enum class UpdateType { EveryFrame, EveryPhysicsStep };

  void Describe(Fields& fields) override;

  Ref<KZ_Movement_MovementBase> basePlayerMovementSystem;
  KZ_Input_DragCalculator drag;
  float sensivity = 1;
  UpdateType updateType = UpdateType::EveryFrame;

 private:
  void OnUpdate() override { SteerAt(UpdateType::EveryFrame); }
  void OnFixedUpdate() override { SteerAt(UpdateType::EveryPhysicsStep); }
  void SteerAt(UpdateType moment);
};
