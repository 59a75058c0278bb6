/*
 * Carries a tool after the finger. A tap starts from rest at the tool's place, each hold event may
 * set a target and smooth the tool toward it, and the release stops it there. With
 * moveOnFixedUpdate the smoothing runs in the fixed update instead. ToolMovementWithLimit builds
 * the target from the finger's movement and keeps it in the box of the current eye, and
 * ToolObjectAttachment turns the tool's height into progress through a collider.
 */
#include "game/tools/mover.h"

#include "framework/core/debug_log.h"
#include "game/common/steps.h"
#include "game/eyelashes/eyelash.h"
#include "platform/base/clock.h"
#include "platform/physics/collider.h"
#include "platform/tween/motions.h"

namespace {

constexpr float kAttachmentReach = 0.005f;

}  // namespace

void ToolMovementBase::Describe(Fields& fields) {
  KZ_Input_InputHandlerWithPlane::Describe(fields);
  fields.Add("smoothTime", smoothTime);
  fields.Add("onlyMoveOnApplying", onlyMoveOnApplying);
  fields.Add("maxToolSpeed", maxToolSpeed);
  fields.Add("gfx", gfx);
  fields.Add("moveOnFixedUpdate", moveOnFixedUpdate);
}

void ToolMovementBase::SubscribeEvents() {
  KZ_Input_InputHandlerWithPlane::SubscribeEvents();
  Tool().ToolApplying.Connect(this, &ToolMovementBase::OnToolApplying);
  Tool().ToolStartedApply.Connect(this, &ToolMovementBase::OnToolStartApply);
  Tool().StopToolApplying.Connect(this, &ToolMovementBase::OnToolStoppedApply);
  Tool().ToolDeactivated.Connect(this, &ToolMovementBase::OnToolDeactivated);
}

void ToolMovementBase::UnsubscribeEvents() {
  KZ_Input_InputHandlerWithPlane::UnsubscribeEvents();
  Tool().DisconnectListener(*this);
  IsTapped = false;
}

void ToolMovementBase::MoveManually(Vec3 position, float duration, bool changeCamera) {
  Tool().MoveWorldManually(position, duration, changeCamera);
}

void ToolMovementBase::MoveManually(Vec3 position, Quat rotation, float duration, bool changeCamera) {
  MoveManually(position, duration, changeCamera);
  TweenRotate(*gfx, rotation, duration);
}

void ToolMovementBase::Halt() {
  // With the target at the tool's own place and no speed left over, the next smoothing step has
  // nothing to carry on with. A tap needs this too: subclasses add to TargetPos, and an old one
  // would pull the tool back to where it was before a scripted move.
  TargetPos = Owner().LocalPosition();
  velocity = Vec3(0);
}

void ToolMovementBase::OnTap() {
  ToolStaticEvents::ToolStartedControl.Emit(Tool().toolType, Tool().IsActivated);
  Halt();
  _canMoveInFixedUpdate = true;
  KZ_Input_InputHandlerWithPlane::OnTap();
}

void ToolMovementBase::OnTapHold() {
  KZ_Input_InputHandlerWithPlane::OnTapHold();
  // A scripted move has the tool; the finger takes over from wherever that ends.
  if (!Tool().canTap) return Halt();
  if (onlyMoveOnApplying && !Tool().IsApplying) return;
  SetTargetPositionOnTapHold();
  if (!moveOnFixedUpdate) Move(Clock::Delta());
  // Read after Move, which updates velocity; a negative y means that the tool is on its way down.
  if (objectAttachment && velocity.y < 0) objectAttachment->UpdatePosition(Owner().Position().y, velocity.y);
}

void ToolMovementBase::OnFixedUpdate() {
  // Fixed updates come without a finger as well, so the flag limits movement to the time between
  // OnTap and OnTapUp.
  if (moveOnFixedUpdate && _canMoveInFixedUpdate && CanTap()) Move(Clock::Delta());
}

void ToolMovementBase::OnTapUp() {
  ToolStaticEvents::ToolStoppedControl.Emit(Tool().toolType, Tool().IsActivated);
  KZ_Input_InputHandlerWithPlane::OnTapUp();
  Halt();
  _canMoveInFixedUpdate = false;
}

void ToolMovementBase::Move(float deltaTime) {
  const Vec3 from = Owner().LocalPosition();
  // Caps the speed by shortening the way handed to the smoothing: the defaults 1000 and 0.01 allow
  // 10 units. TargetPos itself stays, so the rest of the way is made up in later steps.
  const Vec3 withinReach = MoveTowards(from, TargetPos, maxToolSpeed * smoothTime);
  Owner().SetLocalPosition(SmoothDamp(from, withinReach, velocity, smoothTime, deltaTime));
}

void AxisLimit::Describe(Fields& fields) {
  fields.Add("min", min);
  fields.Add("max", max);
  fields.Add("constant", constant);
  fields.Add("constantValue", constantValue);
}

// The ends are negated but not swapped: -0.02 to 0.05 becomes 0.02 to -0.05, which Limit puts in
// order when it clamps.
void AxisLimit::Mirror() { *this = {-min, -max, constant, -constantValue}; }

std::string AxisLimit::ToString() const {
  return fmt::format("ToolAxis : ({}, {})isConstant :{} constant value{}", min, max, TrueOrFalse(constant),
                     constantValue);
}

void ToolLimit::Describe(Fields& fields) {
  fields.Add("x", x);
  fields.Add("y", y);
  fields.Add("z", z);
}

void ToolMovementWithLimit::Describe(Fields& fields) {
  ToolMovementBase::Describe(fields);
  fields.Add("leftEyeToolLimit", leftEyeToolLimit);
  fields.Add("useToolLimitValues", useToolLimitValues);
  fields.Add("limitTool", limitTool);
  fields.Add("canMoveOnlyXDirection", canMoveOnlyXDirection);
  fields.Add("limitMinX", limitMinX);
  fields.Add("limitMaxX", limitMaxX);
  fields.Add("limitMinY", limitMinY);
  fields.Add("limitMaxY", limitMaxY);
  fields.Add("zPos", zPos);
}

void ToolMovementWithLimit::Prepare(Eyelash& eyelash) { _currentEyeside = eyelash.eyeSide; }

void ToolMovementWithLimit::HandleLimit() {
  // Overwrites the ranges of x and y and pins z to zPos. The constant flags of x and y stay as
  // they were set.
  if (useToolLimitValues) {
    auto& [x, y, z] = leftEyeToolLimit;
    x.min = limitMinX;
    x.max = limitMaxX;
    y.min = limitMinY;
    y.max = limitMaxY;
    z.constant = true;
    z.constantValue = zPos;
  }
  _rightEyeToolLimit = leftEyeToolLimit;
  // The eyes differ in x alone; height and depth are the same for both.
  _rightEyeToolLimit.x.Mirror();
  Log::Info("Tools: {}", _rightEyeToolLimit.ToString());
}

bool ToolMovementWithLimit::CanMoveHorizontal() const {
  // A finger that moves straight down has an x of 0 and passes, so that Move can turn its stroke
  // into outward movement.
  return TouchDeltaMovement.x * Outward(VelmoraTargetEyeHelper::TargetEyeSide) >= 0;
}

void ToolMovementWithLimit::Move(float deltaTime) {
  if (!canMoveOnlyXDirection) {
    TargetPos += Vec3(TouchDeltaMovement.x, TouchDeltaMovement.z, 0);
  } else if (CanMoveHorizontal()) {
    // Where Outward is 1, a movement of 0.01 in x and -0.02 in z adds 0.01 + 0.02 = 0.03. An
    // upward stroke has a positive z and adds nothing of its own.
    TargetPos.x += TouchDeltaMovement.x + std::max(0.0f, -TouchDeltaMovement.z) * Outward(_currentEyeside);
  } else {
    // Drops what was left of the way, so the tool stops at once when the finger turns back.
    TargetPos = Owner().LocalPosition();
    return;
  }
  // The clamped value is kept, so movement beyond the edge does not add up, and the tool follows
  // as soon as the finger turns round.
  if (limitTool) TargetPos = LimitPosition(TargetPos);
  ToolMovementBase::Move(deltaTime);
}

void ToolObjectAttachment::SetStartPosition() {
  const Bounds bounds = Owner().RequireComponent<Collider>().GetBounds();
  startPosition = bounds.max;
  endPosition = bounds.min;
}

bool ToolObjectAttachment::CheckIfWeCloseToTheStartOfTheLashes(float yPosition, float velocity) {
  SetStartPosition();
  return std::abs(yPosition - startPosition.y) < kAttachmentReach && velocity < 0;
}

bool ToolObjectAttachment::CheckIfWeInTheCollider(float yPosition) {
  SetStartPosition();
  return endPosition.y - kAttachmentReach < yPosition && yPosition < startPosition.y + kAttachmentReach;
}

void ToolObjectAttachment::UpdatePosition(float yPosition, float velocity) {
  // Stays set until Reset, so a tool that comes in below the top measures nothing. The check runs
  // on every call, even once the flag is set, and so refreshes the corners that the next line
  // reads.
  startTheUpdate |= CheckIfWeCloseToTheStartOfTheLashes(yPosition, velocity);
  // With the top at 1.0 and the bottom at 0.9, a height of 0.95 gives 0.5.
  if (startTheUpdate) progressValue = InverseLerp(startPosition.y, endPosition.y, yPosition);
}

void ToolObjectAttachment::Reset() {
  startTheUpdate = false;
  progressValue = 0;
}

Vec3 ToolObjectAttachment::GetPoint() {
  SetStartPosition();
  // Runs along the diagonal of the bounds, so x and z change along with the height; 0.5 gives the
  // centre.
  return Lerp(startPosition, endPosition, progressValue);
}
