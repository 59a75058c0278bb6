#pragma once

#include "framework/core/speed_calculator.h"
#include "framework/core/tags.h"

class Camera;

enum class RotationType { Mimic, LookAt, Dont };

/// Keeps the offset that it had from its target when it was given it, a little late. Without one it does nothing.
class KZ_Movement_Follow_FollowerBase : public Component {
 public:
  void Describe(Fields& fields) override;

  SceneObject* Target() const { return _target.Get(); }
  void SetTarget(SceneObject* target);

  KZ_SpeedCalculatorVector3 speedCalculator;
  bool rotateDirectly = true;
  RotationType rotationType = RotationType::Mimic;
  float rotationSpeed = 5;

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> _target;
  Vec3 _offset{0};
};

class KZ_Movement_Follow_Follower : public KZ_Movement_Follow_FollowerBase {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> target;

 private:
  void OnStart() override { SetTarget(target.Get()); }
};

/// Looks for a target whenever it has none.
class KZ_Movement_Follow_FollowerWithTarget : public KZ_Movement_Follow_FollowerBase {
 public:
  void Describe(Fields& fields) override;

  Ref<KZ_TargetSystem_TargetGetter> targetGetter;

 private:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;
};

/// Keeps its offset from an object, with its +z toward the camera.
class KZ_Extras_AINameTag : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> offsetTarget;
  Ref<Camera> camera;  ///< The main one when unset.

 private:
  void OnStart() override { _offset = offsetTarget->Position() - Owner().Position(); }
  void OnUpdate() override;

  Vec3 _offset{0};
};
