/*
 * Turns objects about an axis, about a centre or toward a direction, and moves one kind round a
 * circle. The click rotator notices a press in the frame update but turns in the fixed update,
 * with isRotating and the two end rotations carrying the state between them. The spinning
 * components scale their speed by the frame time, and the body controller acts when it is called.
 */
#include "framework/extras/rotators.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/physics/presses.h"
#include "platform/ui/pointer.h"

void KZ_Movement_Input_ClickRotator::Describe(Fields& fields) {
  fields.Add("isClickable", isClickable);
  fields.Add("angle", angle);
  fields.Add("duration", duration);
  fields.Add("axis", axis);
}

void KZ_Movement_Input_ClickRotator::OnUpdate() {
  if (isRotating || !isClickable || !WasPressed(Owner()) || UiPointer::IsOverUi()) return;
  isRotating = true;
  timer_ = 0;
  from_ = Owner().Rotation();
  // Multiplying on the right makes the turn relative to the object's present rotation, so axis is
  // read in its own space.
  to_ = from_ * AngleAxis(angle, axis);
}

void KZ_Movement_Input_ClickRotator::OnFixedUpdate() {
  if (!isRotating) return;
  timer_ += Clock::fixedStep;
  // A duration of 0 ends at the first step, so the division by duration below is not reached. The
  // last step writes to_ itself, not a blend close to it.
  isRotating = timer_ < duration;
  const Vec3 target = ToEuler(to_);
  Log::Info("({:.2f}, {:.2f}, {:.2f})", target.x, target.y, target.z);
  Owner().SetRotation(isRotating ? BlendRotations(from_, to_, timer_ / duration) : to_);
}

void RotateScript::Describe(Fields& fields) {
  fields.Add("rotateSpeed", rotateSpeed);
  fields.Add("factorSpeed", factorSpeed);
}

// With rotateSpeed (0, 90, 0), a factor of 2 and a frame of 0.1 s, this turns 18 degrees about y.
void RotateScript::OnLateUpdate() { TurnAboutOwnAxes(Owner(), FromEuler(rotateSpeed * Clock::Delta() * factorSpeed)); }

void KZ_Movement_BH_RotatorObject::Describe(Fields& fields) {
  fields.Add("speed", speed);
  fields.Add("axis", axis);
  fields.Add("stop", stop);
  fields.Add("rotateType", rotateType);
  fields.Add("center", center);
}

void KZ_Movement_BH_RotatorObject::OnUpdate() {
  if (stop) return;
  SceneObject& object = Owner();
  const Quat turn = AngleAxis(speed * Clock::Delta(), axis);
  if (rotateType == RotateType::Local) return TurnAboutOwnAxes(object, turn);
  if (rotateType == RotateType::RotateAround) {
    // Turns the offset from the centre: an object at x = 3 with its centre at x = 1 lands at x =
    // -1 after half a turn about y. The rotation below turns equally, so the same side keeps
    // facing the centre. Only this type needs center.
    object.SetPosition(center->Position() + turn * (object.Position() - center->Position()));
  }
  // Multiplying on the left turns about the world's axes. Normalizing keeps rounding errors from
  // piling up over many frames.
  object.SetRotation(glm::normalize(turn * object.Rotation()));
}

void KZ_Movement_BodyController::RotateToGradual(Vec3 position, float t, Space space, Vec3 axis) {
  // The mask multiplies Euler angles: (20, 50, 0) with (0, 1, 0) leaves (0, 50, 0).
  RotateGradual(FromEuler(ToEuler(LookRotation(position - Owner().Position())) * axis), t, space);
}

void KZ_Movement_BodyController::RotateGradual(Quat rotation, float t, Space space) {
  const Quat turned = Slerp(Owner().LocalRotation(), rotation, t);
  space == Space::Local ? Owner().SetLocalRotation(turned) : Owner().SetRotation(turned);
}

void CircularMovement::Describe(Fields& fields) {
  fields.Add("rotationRadius", rotationRadius);
  fields.Add("angularSpeed", angularSpeed);
  fields.Add("angle", angle);
}

void CircularMovement::OnFixedUpdate() {
  constexpr float kRadiansBeforeRestart = 360;
  // Placed before the angle advances, so the first step shows the starting angle: radius 2 at
  // angle 0 gives (2, 0, 0).
  Owner().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * rotationRadius);
  angle += Clock::fixedStep * angularSpeed;
  if (angle >= kRadiansBeforeRestart) angle = 0;
}
