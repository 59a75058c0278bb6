#pragma once

#include <limits>

#include "platform/physics/collider.h"
#include "platform/scene/layer_mask.h"

class Rigidbody;

/// Questions to all running colliders, triggers included, as they stand at the moment of asking.
class Physics {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::max();
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  // The nearest hit. A collider that the cast begins in is not hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, LayerMask layers = {});
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kNoLimit,
                                              LayerMask layers = {});
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});

  /// The phase that follows each fixed update: moves the bodies, then reports the overlaps.
  static void Step(float seconds);

 private:
  struct Simulation;

  static void MoveBodies(float seconds);
  static void ReportOverlaps(Collider& collider);
};
