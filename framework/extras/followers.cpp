/*
 * Holds objects at a fixed offset from another one. `SetTarget` measures the offset and restarts
 * the smoothing, and each late update then places the follower at the smoothed target position
 * less that offset. The followers differ in where the target comes from: a field read at start, or
 * a getter asked while there is none.
 */
#include "framework/extras/followers.h"

#include "platform/render/camera.h"

namespace {
using FollowerBase = KZ_Movement_Follow_FollowerBase;
}

void FollowerBase::Describe(Fields& fields) {
  fields.Add("speedCalculator", speedCalculator);
  fields.Add("rotateDirectly", rotateDirectly);
  fields.Add("rotationType", rotationType);
  fields.Add("rotationSpeed", rotationSpeed);
}

void FollowerBase::SetTarget(SceneObject* target) {
  _target = target;
  if (!target) return;
  // Points from follower to target: with the target at x = 10 and the follower at 7 it is 3, so a
  // smoothed 12 puts the follower at 9.
  _offset = target->Position() - Owner().Position();
  // Or the follower would fly in from wherever the smoothing last was.
  speedCalculator.Init(target->Position());
}

void FollowerBase::OnLateUpdate() {
  if (!_target) return;
  SceneObject& object = Owner();
  speedCalculator.Update();
  speedCalculator.targetValue = _target->Position();
  if (rotationType != RotationType::Dont) {
    const Quat wanted = rotationType == RotationType::Mimic ? _target->Rotation()
                                                            : LookRotation(_target->Position() - object.Position());
    object.SetRotation(rotateDirectly ? wanted : Slerp(object.Rotation(), wanted, Clock::fixedStep * rotationSpeed));
  }
  object.SetPosition(speedCalculator.CurrentValue() - _offset);
}

void KZ_Movement_Follow_Follower::Describe(Fields& fields) {
  FollowerBase::Describe(fields);
  fields.Add("target", target);
}

void KZ_Movement_Follow_FollowerWithTarget::Describe(Fields& fields) {
  FollowerBase::Describe(fields);
  fields.Require("targetGetter", targetGetter);
}

void KZ_Movement_Follow_FollowerWithTarget::OnUpdate() {
  // Should the getter return null, `SetTarget` just leaves the follower idle and the next update
  // asks again.
  if (!Target()) SetTarget(targetGetter->GetTarget<SceneObject>());
}

void KZ_Extras_AINameTag::Describe(Fields& fields) {
  fields.Require("offsetTarget", offsetTarget);
  fields.Add("camera", camera);
}

void KZ_Extras_AINameTag::OnUpdate() {
  if (!camera) camera = Camera::Main();
  Owner().SetPosition(offsetTarget->Position() - _offset);
  // Comes after the move, because the direction depends on the tag's new position.
  if (camera) Owner().LookAt(camera->Owner().Position());
}
