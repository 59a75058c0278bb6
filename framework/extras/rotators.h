#pragma once

#include "framework/extras/motion.h"
#include "platform/scene/component.h"

/// Turns by `angle` about its own `axis` when its collider is pressed, and takes no press meanwhile.
class KZ_Movement_Input_ClickRotator : public Component {
 public:
  void Describe(Fields& fields) override;

  bool isClickable = true;
  float angle = 0;
  float duration = 0;
  Vec3 axis = kUp;
  bool isRotating = false;

 private:
  void OnUpdate() override;
  void OnFixedUpdate() override;

  Quat from_ = kNoRotation;
  Quat to_ = kNoRotation;
  float timer_ = 0;
};

/// Spins about its own axes.
class RotateScript : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 rotateSpeed{0};  ///< Degrees a second, times the factor.
  float factorSpeed = 0;

 private:
  void OnLateUpdate() override;
};

enum class RotateType { Local, World, RotateAround };

class KZ_Movement_BH_RotatorObject : public Component {
 public:
  void Describe(Fields& fields) override;

  float speed = 5;  ///< Degrees a second.
  Vec3 axis = kUp;
  bool stop = false;
  RotateType rotateType = RotateType::Local;
  Ref<SceneObject> center;  ///< To rotate around.

 private:
  void OnUpdate() override;
};

/// Turns its object the share `t` of the way from its local rotation to another, and writes the result in `space`.
class KZ_Movement_BodyController : public Component {
 public:
  void RotateToGradual(Vec3 position, float t, Space space) { RotateGradual(position - Owner().Position(), t, space); }
  /// Only about the axes on which `axis` is 1: (0, 1, 0) keeps a body upright.
  void RotateToGradual(Vec3 position, float t, Space space, Vec3 axis);
  void RotateGradual(Vec3 direction, float t, Space space) { RotateGradual(LookRotation(direction), t, space); }
  void RotateGradual(Quat rotation, float t, Space space);
};

/// Circles its parent's origin in the x-y plane.
class CircularMovement : public Component {
 public:
  void Describe(Fields& fields) override;

  float rotationRadius = 2;
  float angularSpeed = 2;  ///< Radians a second.
  float angle = 0;         ///< Radians.

 private:
  void OnFixedUpdate() override;
};
