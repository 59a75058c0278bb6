/*
 * Moves an object after its target in fixed steps and keeps the target within reach. A step
 * measures the distance once; from stopDistance outwards it turns the object, works out a velocity
 * and a next place, and then leaves the move to HandleMovement. The base class writes
 * TargetPosition there, the physics variant hands CurrentVelocity to its body. CurrentVelocity
 * lives on between steps because the smoothing builds on it.
 */
#include "framework/extras/pursuers.h"

#include "platform/base/clock.h"
#include "platform/physics/rigidbody.h"

namespace {
using Pursuer = KZ_Movement_BH_Pursuer;
}

void Pursuer::Describe(Fields& fields) {
  fields.Require("target", target);
  fields.Add("stopDistance", stopDistance);
  fields.Add("stopLookingDistance", stopLookingDistance);
  fields.Add("smoothTime", smoothTime);
  fields.Add("rotationLerpSpeed", rotationLerpSpeed);
  fields.Add("maxVelocityMagnitude", maxVelocityMagnitude);
  fields.Add("maxDistanceToTarget", maxDistanceToTarget);
  fields.Add("projectionRotationAngle", projectionRotationAngle);
}

void Pursuer::OnStart() {
  // One that begins beside its target must stay as it is.
  TargetPosition = Owner().Position();
  LookRotation = Owner().Rotation();
  target->SetPosition({target->Position().x, TargetPosition.y, target->Position().z});
}

void Pursuer::OnFixedUpdate() {
  DistanceToTarget = glm::distance(target->Position(), Owner().Position());
  if (DistanceToTarget < stopDistance) {
    CurrentVelocity = Vec3(0);
  } else {
    CalculateLookRotation();
    HandleRotation();
    CalculateCurrentVelocityAndTargetPos();
  }
  HandleMovement();
}

void Pursuer::CalculateLookRotation() {
  // Leaves the last direction and rotation in place, so HandleRotation goes on turning toward
  // those.
  if (DistanceToTarget < stopLookingDistance) return;
  LookDirection = target->Position() - Owner().Position();
  LookDirection.y = 0;
  LookRotation = ::LookRotation(LookDirection);
}

void Pursuer::HandleRotation() {
  // At the default limit of 0 any turn snaps; rotationLerpSpeed matters once the limit is raised.
  const bool snaps = AngleBetween(Owner().Forward(), LookDirection) > projectionRotationAngle;
  Owner().SetRotation(snaps ? LookRotation
                            : Slerp(Owner().Rotation(), LookRotation, Clock::fixedStep * rotationLerpSpeed));
}

void Pursuer::CalculateCurrentVelocityAndTargetPos() {
  const Vec3 here = Owner().Position();
  TargetPosition =
      SmoothDamp(here, target->Position(), CurrentVelocity, Clock::fixedStep * smoothTime, Clock::fixedStep);
  // Shortens the velocity and keeps its direction: (0, 0, 5) becomes (0, 0, 3) at a limit of 3.
  CurrentVelocity = MoveTowards(Vec3(0), CurrentVelocity, maxVelocityMagnitude);
  // The leash moves the target, not the pursuer: from 40 away it is pulled in to 30 on the same
  // line.
  if (DistanceToTarget > maxDistanceToTarget)
    target->SetPosition(MoveTowards(here, target->Position(), maxDistanceToTarget));
}

void KZ_Movement_BH_PursuerWithPhysics::OnStart() {
  Pursuer::OnStart();
  _rigidbody = Owner().RequireComponent<Rigidbody>();
}

void KZ_Movement_BH_PursuerWithPhysics::HandleMovement() {
  // The body's whole velocity is replaced below, so vertical speed it gained from gravity is wiped
  // at each step.
  CurrentVelocity.y = 0;
  _rigidbody->velocity = CurrentVelocity;
}
