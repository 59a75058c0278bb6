#pragma once

#include "platform/scene/component.h"

class Rigidbody;

/// Chases `target`, which it first puts at its own height and then keeps on a leash.
class KZ_Movement_BH_Pursuer : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> target;
  float stopDistance = 0.1f;
  float stopLookingDistance = 0.1f;
  float smoothTime = 0;  ///< In fixed steps.
  float rotationLerpSpeed = 10;
  float maxVelocityMagnitude = 3;
  float maxDistanceToTarget = 30;
  float projectionRotationAngle = 0;  ///< A turn of more than this is made at once.

  Vec3 CurrentVelocity{0};
  float DistanceToTarget = 0;
  Vec3 TargetPosition{0};  ///< Its own next place.
  Quat LookRotation = kNoRotation;
  Vec3 LookDirection{0};

 protected:
  void OnStart() override;
  virtual void CalculateLookRotation();
  virtual void HandleRotation();
  virtual void CalculateCurrentVelocityAndTargetPos();
  virtual void HandleMovement() { Owner().SetPosition(TargetPosition); }

 private:
  void OnFixedUpdate() override;
};

/// The same by the level velocity of the body on its object.
class KZ_Movement_BH_PursuerWithPhysics : public KZ_Movement_BH_Pursuer {
 private:
  void OnStart() override;
  void HandleMovement() override;

  Ref<Rigidbody> _rigidbody;
};
