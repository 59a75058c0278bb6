#pragma once

#include "platform/scene/component.h"

/// Lets the fixed steps move its object. The body is as large as the solid box, sphere or capsule on the same object;
/// without one it falls through everything. To put it somewhere, move the object.
class Rigidbody : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Acts during the next fixed step, whatever the mass.
  void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }

  bool isKinematic = false;  ///< The body stays where the game puts it.
  bool useGravity = true;
  bool freezeRotation = false;
  float mass = 1;
  Vec3 velocity{0};
  Vec3 angularVelocity{0};  ///< Degrees a second about the world's axes.

 private:
  friend class Physics;

  void OnEnable() override { RunningList<Rigidbody>::Add(*this); }
  void OnDisable() override { RunningList<Rigidbody>::Remove(*this); }

  Vec3 acceleration_{0};
};
