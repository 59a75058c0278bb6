#pragma once

#include "platform/render/debug_view.h"

class Animator;
class NavAgent;
class Rigidbody;

/// The parameters of a walking character's animator.
class Parameters {
 public:
  struct Keys {
    static constexpr const char* GroundDistance = "GroundDistance";
    static constexpr const char* JumpLeg = "JumpLeg";
    static constexpr const char* OnGround = "OnGround";
    static constexpr const char* Forward = "Forward";
    static constexpr const char* Turn = "Turn";
    static constexpr const char* OnLink = "OnLink";
  };

  explicit Parameters(Animator& animator) : _animator(animator) {}

  float Forward() const { return GetFloat(Keys::Forward); }
  float Turn() const { return GetFloat(Keys::Turn); }
  bool OnGround() const { return GetFloat(Keys::OnGround) != 0; }
  bool OnLink() const { return GetFloat(Keys::OnLink) != 0; }
  float JumpLeg() const { return GetFloat(Keys::JumpLeg); }
  float GroundDistance() const { return GetFloat(Keys::GroundDistance); }

  void SetFloat(const char* key, float value) const;
  /// Takes one frame's step toward `value`.
  void SetDampedFloat(const char* key, float value) const;

 private:
  float GetFloat(const char* key) const;

  Animator& _animator;
};

/// Turns a character toward where it is to move, and tells its animator how it is moving.
class AnimatorController : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `move` is in the world, and counts up to a length of 1.
  void UpdateAnimation(Vec3 move);
  void CheckGroundStatus();

  // Those on its own object when unset.
  Ref<::Animator> Animator;
  Ref<Rigidbody> Body;
  Ref<NavAgent> Agent;

  float MovingTurnSpeed = 360;  ///< Degrees a second, for each radian that it is off.
  float StationaryTurnSpeed = 180;
  float RunCycleLegOffset = 0.2f;
  float MoveSpeedMultiplier = 1;
  float AnimSpeedMultiplier = 1;

 private:
  void OnCreate() override;
  void OnAnimatorMove();
  void UpdateParameters(Vec3 move);
  void MeasureGround();

  float _mTurnAmount = 0;
  float _mForwardAmount = 0;
  bool _isGrounded = false;
  float _groundDistance = 0;
  Vec3 _mGroundNormal{0};
};

/// Shows the way that an animated object has come.
class DebugMotionDrawer : public Component, public IGizmoSource {
 private:
  void OnStart() override { _lastPosition = Owner().Position(); }
  void OnUpdate() override;
  void OnDrawGizmos(Gizmos& gizmos) const override;

  Vec3 _lastPosition{0};
};

/// Fills `reference`, if it is unset, with the component of that class on `object`. Throws when there is none.
template <class T>
void DefaultToOwn(Ref<T>& reference, const SceneObject& object) {
  if (!reference) reference = object.RequireComponent<T>();
}
