/*
 * Turns a collider's settings into a `Form` with the scale applied and keeps a matching `Solid`.
 * Bounds, casts and nearest-point queries all go through `GetSolid`, which rebuilds the solid only
 * when the world version, the centre or the form differs from what was stored. The subclasses
 * supply just their form.
 */
#include "platform/physics/collider.h"

#include "platform/physics/solid.h"
#include "platform/render/mesh.h"

Collider::Collider() : solid_(std::make_unique<Solid>()) {}

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  fields.Add("center", center);
  fields.Add("isTrigger", isTrigger);
}

void Collider::OnDisable() {
  RunningList<Collider>::Remove(*this);
  // Forgotten without an exit call, so an overlap that still holds after enabling counts as
  // entered anew.
  touching_.clear();
}

Solid& Collider::GetSolid() const {
  const uint64_t version = Owner().WorldVersion();
  const bool moved = version != solid_->placeVersion || center != solid_->center;
  if (moved) solid_->scale = Owner().Scale();
  // Worked out on every call, since a changed size, radius or mesh does not show in the world
  // version.
  const Form form = GetForm(solid_->scale);
  if (!moved && solid_->form == form) return *solid_;

  Vec3 position = Owner().TransformPoint(center);
  Quat rotation = Owner().Rotation();
  if (IsFlat()) {
    const Vec3 right = rotation * kRight;
    position.z = 0;
    // Keeps only the turn within the x-y plane, read from where the right axis points: (0, 1, 0)
    // gives 90 degrees.
    rotation = AngleAxis(glm::degrees(std::atan2(right.y, right.x)), kForward);
  }
  solid_->Set(form, position, rotation);
  solid_->placeVersion = version;
  solid_->center = center;
  return *solid_;
}

Bounds Collider::GetBounds() const { return GetSolid().GetBounds(); }

std::optional<RaycastHit> Collider::Cast(const Ray& ray, float radius, float maxDistance) const {
  std::optional<RaycastHit> hit = GetSolid().Cast(ray, radius, maxDistance);
  if (hit) hit->collider = const_cast<Collider*>(this);
  return hit;
}

Vec3 Collider::ClosestPoint(Vec3 point) const { return GetSolid().ClosestPoint(point); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("size", size);
}

// A mirroring, negative scale must not give a negative half size: size 2 at scale -3 gives 3.
Collider::Form BoxCollider::GetForm(Vec3 scale) const { return {Form::Kind::Box, glm::abs(size * scale) / 2.0f}; }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", radius);
}

Collider::Form SphereCollider::GetForm(Vec3 scale) const {
  scale = glm::abs(scale);
  return {Form::Kind::Sphere, {radius * std::max({scale.x, scale.y, scale.z}), 0, 0}};
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("radius", radius);
  fields.Add("height", height);
  fields.Add("axis", axis);
}

Collider::Form CapsuleCollider::GetForm(Vec3 scale) const {
  scale = glm::abs(scale);
  const int along = static_cast<int>(axis);
  const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // The caps take one radius off each half: radius 0.5 and height 2 leave 0.5. If the height is
  // less than the two caps, 0 is left and the shape is a sphere.
  return {Form::Kind::Capsule, {scaledRadius, std::max(0.0f, height * scale[along] / 2 - scaledRadius), 0}, along};
}

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("mesh", mesh);
}

Collider::Form MeshCollider::GetForm(Vec3 scale) const {
  // The version makes forms differ when vertices change within the same mesh, which the pointer
  // alone would not show.
  return {.kind = Form::Kind::Mesh, .extent = scale, .mesh = mesh, .meshVersion = mesh ? mesh->Version() : 0};
}
