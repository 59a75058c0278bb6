/*
 * Turns a wanted velocity into a character's rotation and animator parameters, while the
 * animation's root motion sets the speed of its body. `UpdateAnimation` needs a call each frame,
 * as its turning and damping advance by one frame's time. It measures the ground last, so the
 * grounded state and the normal that it works with come from the call before. On the first call
 * these are a distance of 0, which counts as grounded, and a zero normal, which changes nothing in
 * the movement.
 */
#include "game/extras/demo_animation.h"

#include "framework/extras/motion.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

float Parameters::GetFloat(const char* key) const { return _animator.GetFloat(key); }

void Parameters::SetFloat(const char* key, float value) const { _animator.SetFloat(key, value); }

void Parameters::SetDampedFloat(const char* key, float value) const {
  constexpr float kDampSeconds = 0.3f;
  _animator.SetFloat(key, value, kDampSeconds, Clock::Delta());
}

void AnimatorController::Describe(Fields& fields) {
  fields.Add("Animator", Animator);
  fields.Add("Body", Body);
  fields.Add("Agent", Agent);
  fields.Add("MovingTurnSpeed", MovingTurnSpeed);
  fields.Add("StationaryTurnSpeed", StationaryTurnSpeed);
  fields.Add("RunCycleLegOffset", RunCycleLegOffset);
  fields.Add("MoveSpeedMultiplier", MoveSpeedMultiplier);
  fields.Add("AnimSpeedMultiplier", AnimSpeedMultiplier);
}

void AnimatorController::OnCreate() {
  DefaultToOwn(Animator, Owner());
  DefaultToOwn(Body, Owner());
  DefaultToOwn(Agent, Owner());
  // Keeps physics from tipping the character over; `UpdateAnimation` does the turning.
  Body->freezeRotation = true;
  Animator->RootMoved.Connect(this, &AnimatorController::OnAnimatorMove);
}

void AnimatorController::UpdateAnimation(Vec3 move) {
  // Lengths above 1 are cut to 1, so (3, 0, 4) becomes (0.6, 0, 0.8), while shorter ones stay. The
  // inverse rotation then makes z the part straight ahead and x the part to the side.
  move = glm::inverse(Owner().Rotation()) * MoveTowards(Vec3(0), move, 1);
  CheckGroundStatus();
  move -= _mGroundNormal * glm::dot(move, _mGroundNormal);
  // The angle of no movement depends on the signs of its zeros, and could be half a turn.
  _mTurnAmount = move == Vec3(0) ? 0 : std::atan2(move.x, move.z);
  _mForwardAmount = move.z;
  // With the default speeds, a forward amount of 0.5 gives 270 degrees a second for each radian.
  // At 0.2 radians off, that is 54 degrees a second, so the turn slows as the character comes
  // round.
  const float turnSpeed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, _mForwardAmount);
  TurnAboutOwnAxes(Owner(), AngleAxis(turnSpeed * _mTurnAmount * Clock::Delta(), kUp));
  UpdateParameters(move);
}

void AnimatorController::CheckGroundStatus() {
  constexpr float kHighestGrounded = 0.5f;
  _isGrounded = _groundDistance < kHighestGrounded;
}

void AnimatorController::UpdateParameters(Vec3 move) {
  constexpr float KHalf = 0.5f;
  using Keys = Parameters::Keys;
  const Parameters parameters(*Animator);
  parameters.SetDampedFloat(Keys::Forward, _mForwardAmount);
  parameters.SetDampedFloat(Keys::Turn, _mTurnAmount);
  parameters.SetFloat(Keys::OnGround, _isGrounded);
  parameters.SetFloat(Keys::OnLink, Agent->IsOnOffMeshLink());
  if (_isGrounded) {
    // `fract` drops the finished loops: a time of 3.4 and the offset 0.2 give 0.6, which is in the
    // second half, so the forward amount is passed on negated.
    const float cycle = glm::fract(Animator->CurrentState().normalizedTime + RunCycleLegOffset);
    parameters.SetFloat(Keys::JumpLeg, cycle < KHalf ? _mForwardAmount : -_mForwardAmount);
  }
  // `OnGround` above was set from the previous distance; `GroundDistance` below gets the new one.
  MeasureGround();
  parameters.SetFloat(Keys::GroundDistance, _groundDistance);
  Animator->speed = _isGrounded && move != Vec3(0) ? AnimSpeedMultiplier : 1;
}

void AnimatorController::MeasureGround() {
  constexpr float kRayHeight = 0.1f;
  // The ray starts a little above the object's origin, so that ground level with the origin is
  // still hit. It then measures 0.1, and the limit of 0.5 is reached at 0.4 above the ground.
  const std::optional<RaycastHit> ground = Physics::Raycast({Owner().Position() + kUp * kRayHeight, -kUp});
  _groundDistance = ground ? ground->distance : 0;
  if (ground) _mGroundNormal = ground->normal;
}

void AnimatorController::OnAnimatorMove() {
  Animator->ApplyRootMotion();
  // A frame without duration would divide by zero below.
  if (!_isGrounded || Clock::Delta() <= 0) return;
  const Vec3 velocity = Animator->DeltaPosition() * MoveSpeedMultiplier / Clock::Delta();
  // The vertical part stays the body's own, so that root motion does not cancel a fall.
  Body->velocity = {velocity.x, Body->velocity.y, velocity.z};
}

void DebugMotionDrawer::OnUpdate() {
  constexpr Color kBlue{0, 0, 1, 1};
  constexpr float kTraceSeconds = 2;
  // `exchange` returns the last place while storing the new one, so the lines join into a path.
  DebugView::DrawLine(std::exchange(_lastPosition, Owner().Position()), Owner().Position(), kBlue, kTraceSeconds);
}

void DebugMotionDrawer::OnDrawGizmos(Gizmos& gizmos) const {
  constexpr Color kYellow{1, 1, 0, 1};
  constexpr float kRadius = 0.1f;
  gizmos.WireSphere(Owner().Position(), kRadius, kYellow);
  if (const auto* animator = Owner().GetComponent<Animator>()) {
    gizmos.WireSphere(Owner().Position() + animator->DeltaPosition(), kRadius, kBlack);
  }
}
