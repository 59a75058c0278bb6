/*
 * Moves objects along a primary and a secondary axis, inside optional limits. Both movers take
 * Velocity(), scale it by their time step and clamp the resulting position; they differ in when
 * they run and whose axes they follow. A boost routine changes the primary speed over time, and
 * the dragging control writes the secondary speed from outside.
 */
#include "framework/extras/axis_movers.h"

#include "platform/base/clock.h"
#include "platform/physics/rigidbody.h"

namespace {
using Mover = KZ_Movement_MovementBase;
}

void KZ_Movement_Limitations::Describe(Fields& fields) {
  fields.Add("limitX", limitX);
  fields.Add("minimumX", minimumX);
  fields.Add("maximumX", maximumX);
  fields.Add("limitY", limitY);
  fields.Add("minimumY", minimumY);
  fields.Add("maximumY", maximumY);
  fields.Add("limitZ", limitZ);
  fields.Add("minimumZ", minimumZ);
  fields.Add("maximumZ", maximumZ);
}

Vec3 KZ_Movement_Limitations::Clamp(Vec3 position) const {
  // Clamps all three axes, then the mix keeps the result only where the limit is on. With just
  // limitX from 0 to 3, (5, 7, 0) becomes (3, 7, 0).
  const Vec3 clamped = glm::clamp(position, {minimumX, minimumY, minimumZ}, {maximumX, maximumY, maximumZ});
  return glm::mix(position, clamped, glm::bvec3(limitX, limitY, limitZ));
}

void Mover::Describe(Fields& fields) {
  fields.Add("primaryMovementAxis", primaryMovementAxis);
  fields.Add("secondaryMovementAxis", secondaryMovementAxis);
  fields.Add("primaryMovementSpeed", primaryMovementSpeed);
  fields.Add("secondaryMovementSpeed", secondaryMovementSpeed);
  fields.Add("boostMultiplier", boostMultiplier);
  fields.Add("limitations", limitations);
}

Vec3 Mover::Velocity() const {
  // Despite its name the boost is added: speed 10 with boost 5 gives 15, not 50.
  return GetPrimaryMoveDirection() * (primaryMovementSpeed + boostMultiplier) +
         GetSecondaryMoveDirection() * secondaryMovementSpeed;
}

void Mover::GiveBoost(float speedBoostValue, float boostDuration, float transitionSpeed) {
  // Two running boosts would both write boostMultiplier. A boost that is replaced never reaches
  // OnBoostFinished.
  StopRoutine(ie_IncreaseBoostMultiplierSmooth);
  ie_IncreaseBoostMultiplierSmooth = StartRoutine(Boost(speedBoostValue, boostDuration, transitionSpeed));
}

Routine Mover::Boost(float value, float duration, float transition) {
  OnBoostStarted();
  co_await Ramp(0, value, transition);
  co_await Wait::Seconds(duration);
  co_await Ramp(value, 0, transition);
  OnBoostFinished();
}

Routine Mover::Ramp(float from, float to, float seconds) {
  for (float time = 0; time < seconds;) {
    co_await Wait::EndOfFrame();
    time += Clock::Delta();
    // Going from 0 to 4 in 1 second, the value is 1 after 0.25 seconds; on the way back it is 3.
    boostMultiplier = Lerp(from, to, time / seconds);
  }
}

void KZ_Movement_MovementTransform::Describe(Fields& fields) {
  Mover::Describe(fields);
  fields.Require("playerTransform", playerTransform);
}

void KZ_Movement_MovementTransform::UseThisInsteadOf_Update() {
  SceneObject& player = *playerTransform;
  // The rotation turns the velocity from the object's axes to the world's, in which the limits are
  // given.
  player.SetPosition(limitations.Clamp(player.Position() + player.Rotation() * Velocity() * Clock::Delta()));
}

void KZ_Movement_MovementRigid::Describe(Fields& fields) {
  Mover::Describe(fields);
  fields.Require("playerRigidbody", playerRigidbody);
}

void KZ_Movement_MovementRigid::OnFixedUpdate() {
  SceneObject& player = playerRigidbody->Owner();
  player.SetPosition(limitations.Clamp(player.Position() + Velocity() * Clock::fixedStep));
}

void KZ_Movement_Input_DraggingControl::Describe(Fields& fields) {
  fields.Require("basePlayerMovementSystem", basePlayerMovementSystem);
  fields.Add("sensivity", sensivity);
  fields.Add("updateType", updateType);
}

void KZ_Movement_Input_DraggingControl::SteerAt(UpdateType moment) {
  // Both update callbacks come here, and only the chosen one passes, so the drag isn't advanced
  // twice.
  if (moment != updateType) return;
  drag.UpdateSystem();
  // Replaces the speed rather than adding to it, so a finger at rest stops the sideways motion. A
  // step of 20 pixels at sensivity 0.5 gives 10, and a step to the left is negative.
  basePlayerMovementSystem->secondaryMovementSpeed = sensivity * drag.deltaMovePosition.x;
}
