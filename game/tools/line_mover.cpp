/*
 * Turns drags into forward travel along the segment between two scene objects, and that travel
 * into a ratio from 0 to 1. A drag shifts TargetPos, and OnUpdate then measures how far the tool
 * itself has come, eases that figure and hands it to SetCurrentRatio. From there it reaches the
 * subclass, the posed object and, past 0.99, the completion signal, which stays silent afterwards
 * until Prepare or Reset. A separate component swings an animation to and fro by the tool's speed.
 */
#include "game/tools/line_mover.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/tween/motions.h"

namespace {
using Mover = ToolMovementInOneAxis;
}

void Mover::Describe(Fields& fields) {
  ToolMovementBase::Describe(fields);
  fields.Add("applyStartPosition", applyStartPosition);
  fields.Add("applyEndPosition", applyEndPosition);
  fields.Add("rotate", rotate);
  fields.Add("toolMovementAnimationByProgress", toolMovementAnimationByProgress);
  fields.Add("changeParentOnApply", changeParentOnApply);
  fields.Add("moverSpeed", moverSpeed);
}

void Mover::OnEnable() {
  ToolMovementBase::OnEnable();
  if (Detachable()) Detachable()->RememberHome();
}

void Mover::Prepare(Eyelash&) {
  isFinished = false;
  _currentRatio = 0;
  moverSpeed.Init(0);
  if (!toolMovementAnimationByProgress) return;
  toolMovementAnimationByProgress->ratio = 0;
  toolMovementAnimationByProgress->weightsController = {};
}

void Mover::Reset() {
  moverSpeed.Init(0);
  // Must come before SetCurrentRatio, which returns early while the segment is finished and would
  // leave the posed object at its old ratio.
  isFinished = false;
  SetCurrentRatio(0);
}

// Projects onto the endless line, so the result can lie beyond either end of a segment. The
// direction may have any length but zero.
Vec3 Mover::NearestPointOnLine(Vec3 linePnt, Vec3 lineDir, Vec3 pnt) {
  const Vec3 direction = Normalized(lineDir);
  return linePnt + direction * glm::dot(pnt - linePnt, direction);
}

Vec3 Mover::ClampPositionInLine(Vec3 pos) const {
  const Vec3 start = applyStartPosition->Position();
  // On a segment of length 4, a point 6 away from the start is brought back to 4. The distance is
  // only meaningful for a point already on the line, hence the projection before this call.
  return start + LineDirection() * std::min(glm::distance(start, pos), LineDistance());
}

bool Mover::IsDeltaInSameDirectionWithLine() const {
  constexpr float kSlowest = 0.001f;
  const Vec3 onPlane = glm::conjugate(plane->Rotation()) * LineDirection();
  // The threshold grows with the frame time, so a slow frame does not turn the same finger speed
  // into a push. At 0.02 seconds a delta must be longer than 0.00002. A drag across or against the
  // line has a dot product of zero or less and is ignored.
  return glm::length(TouchDeltaMovement) > Clock::Delta() * kSlowest && glm::dot(onPlane, TouchDeltaMovement) > 0;
}

Quat Mover::GetRotationOnCurrentRatio() const {
  return Slerp(applyStartPosition->Rotation(), applyEndPosition->Rotation(), _currentRatio);
}

void Mover::SetTargetPositionOnTapHold() {
  if (IsToolComplete() || !IsDeltaInSameDirectionWithLine()) return;
  Tool().MarkProgress();
  // The delta's y and z change places here, and the projection below then keeps only the part
  // along the segment.
  TargetPos += Vec3(TouchDeltaMovement.x, TouchDeltaMovement.z, TouchDeltaMovement.y);
  TargetPos = ClampPositionInLine(NearestPointOnLine(applyStartPosition->Position(), LineDirection(), TargetPos));
}

void Mover::Move(float deltaTime) {
  ToolMovementBase::Move(deltaTime);
  if (rotate) gfx->SetRotation(GetRotationOnCurrentRatio());
}

void Mover::OnUpdate() {
  if (!CanTap() || !Tool().canTap) return;
  // A segment of no length is done at once.
  const float travelled = glm::distance(applyStartPosition->Position(), Owner().Position());
  // Measured from the tool and not from TargetPos, so the ratio cannot run ahead of what is seen:
  // 3 units along a segment of 4 aims at 0.75.
  moverSpeed.targetValue = LineDistance() > 0 ? travelled / LineDistance() : 1;
  moverSpeed.Update();
  SetCurrentRatio(moverSpeed.CurrentValue());
}

void Mover::SetCurrentRatio(float ratio) {
  _currentRatio = Clamp01(ratio);
  // The subclass hears of every ratio, even after the segment is finished.
  OnToolProgressUpdated();
  if (isFinished) return;
  if (toolMovementAnimationByProgress) {
    toolMovementAnimationByProgress->ratio = _currentRatio;
    toolMovementAnimationByProgress->Progress();
  }
  if (!IsToolComplete()) return;
  // Set before the listeners run, so a nested SetCurrentRatio cannot complete the segment twice,
  // and a listener's Reset is not overwritten.
  isFinished = true;
  Log::Info("Tool completed CurrentRatio : {}", _currentRatio);
  OnToolCompleted();
}

void Mover::OnToolCompleted() {
  Log::Info("Tool completed {}", EnumName(Tool().toolType));
  ToolCompleted.Emit();
}

void Mover::ApplyRatio(float ratio) {
  // The target moves along with the tool, or the next Move would still be heading for the old one.
  TargetPos = Lerp(applyStartPosition->Position(), applyEndPosition->Position(), ratio);
  Owner().SetLocalPosition(TargetPos);
  SetCurrentRatio(ratio);
}

void Mover::OnToolStartApply() {
  if (Detachable()) Detachable()->ControlledTransform().SetParent(Owner().Parent());
}

void Mover::OnToolStoppedApply() {
  if (Detachable()) Detachable()->ControlledTransform().SetParent(Detachable()->controlledTransformParent.Get());
}

void Mover::OnToolDeactivated() {
  if (!Detachable()) return;
  // A tween left over from MoveManually would otherwise drag the posed object away from home
  // again.
  Tweens::Kill(&Detachable()->ControlledTransform());
  Detachable()->ReturnHome();
}

void Mover::MoveManually(Vec3 position, float duration, bool changeCamera) {
  ToolMovementBase::MoveManually(position, duration, changeCamera);
  if (toolMovementAnimationByProgress)
    TweenMove(toolMovementAnimationByProgress->ControlledTransform(), position, duration);
}

void Mover::MoveManually(Vec3 position, Quat rotation, float duration, bool changeCamera) {
  ToolMovementBase::MoveManually(position, rotation, duration, changeCamera);
  if (toolMovementAnimationByProgress)
    TweenRotate(toolMovementAnimationByProgress->ControlledTransform(), rotation, duration);
}

void ToolAnimationWithProgress::Describe(Fields& fields) {
  fields.Require("animation", animation);
  fields.Require("toolMover", toolMover);
  fields.Add("ratio", ratio);
  fields.Add("animationSpeed", animationSpeed);
  fields.Add("maxToolVelocity", maxToolVelocity);
  fields.Add("updateWithTool", updateWithTool);
  fields.Add("velocityMultiplier", velocityMultiplier);
}

void ToolAnimationWithProgress::OnUpdate() {
  animationSpeed.Update();
  Log::Info("Setting animation to {}", Ratio());
  animation->SetFloat(kTimeParameter, Ratio() * animation->CurrentState().length);
}

Routine ToolAnimationWithProgress::Swing() {
  constexpr float kStep = 0.03f;
  while (true) {
    co_await Wait::Seconds(kStep);
    CustomUpdate(kStep);
  }
}

void ToolAnimationWithProgress::CustomUpdate(float deltaTime) {
  // A speed of 0.5 with a multiplier of 4 gives a push of 2. Each step of 0.03 seconds then adds
  // 0.06, so a maxToolVelocity of 0.2 is passed on the fourth step, at 0.24, and the swing turns
  // round.
  const float push = toolMover->VelocityMagnitude() * velocityMultiplier;
  _velocityPowerCombined += push * deltaTime;
  if (updateWithTool) ratio = Ratio();
  SetRatio(updateWithTool ? ratio + push * _sign : ratio);
  if (toolMover->IsMoving() && _velocityPowerCombined >= maxToolVelocity) {
    _velocityPowerCombined = 0;
    _sign = -_sign;
  } else if (!toolMover->IsMoving() && updateWithTool) {
    _velocityPowerCombined = 0;
    SetRatio(kMiddle);
    Log::Info("Not moving");
  }
}
