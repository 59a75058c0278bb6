#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/collider.h"

/// Bullet misses contacts between things of a few millimetres, so it works in centimetres.
inline constexpr float kBulletUnitsPerMetre = 100;

inline btVector3 ToBullet(Vec3 metres) { return btVector3(metres.x, metres.y, metres.z) * kBulletUnitsPerMetre; }
inline Vec3 FromBullet(const btVector3& units) { return Vec3(units.x(), units.y(), units.z()) / kBulletUnitsPerMetre; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// A collider as Bullet knows it. For the physics folder alone.
class Solid {
 public:
  /// Cheap when nothing has changed.
  void Set(const Collider::Form& form, Vec3 position, Quat rotation);

  /// True for a mesh without triangles.
  bool IsEmpty() const { return !shape_; }
  const Bounds& GetBounds() const { return bounds_; }
  bool Overlaps(Solid& other);
  std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance);
  Vec3 ClosestPoint(Vec3 point) const;

  btCollisionObject object;
  /// What the collider last made this from.
  uint64_t placeVersion = 0;
  Vec3 center{0};
  Vec3 scale{1};
  std::optional<Collider::Form> form;

 private:
  void BuildShape();
  Vec3 ClosestPointOnMesh(const btVector3& point) const;

  std::vector<btVector3> vertices_;
  std::vector<int> indices_;
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
  Bounds bounds_;
};
