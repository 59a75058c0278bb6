/*
 * Derives world places from local ones on demand. Setters only store a value and mark the
 * transform as changed; WorldVersion() rebuilds the cached matrix when this transform or one above
 * it has changed, and its rising count tells the children. World setters convert to local values
 * first.
 */
#include "platform/scene/transform.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) value[i] = scale[i] == 0 ? 0 : value[i] / scale[i];
  return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  changed_ |= position != position_;
  position_ = position;
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == rotation_) return;
  rotation = glm::normalize(rotation);
  // Compared again because a scaled multiple of the present rotation can normalize to the same
  // value.
  changed_ |= rotation != rotation_;
  rotation_ = rotation;
}

void Transform::SetLocalScale(Vec3 scale) {
  changed_ |= scale != scale_;
  scale_ = scale;
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Transform::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the ancestors first, then position, rotation and scale, the reverse of how the matrix
  // applies them.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

const Mat4& Transform::WorldMatrix() const {
  WorldVersion();
  return world_;
}

uint64_t Transform::WorldVersion() const {
  // This call also brings the parent's world_ up to date, which is read directly below.
  const uint64_t parentVersion = parent_ ? parent_->WorldVersion() : 0;
  if (!changed_ && parentVersion == parentVersion_) return version_;

  Mat4 local = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  world_ = parent_ ? parent_->world_ * local : local;
  parentVersion_ = parentVersion;
  changed_ = false;
  return ++version_;
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlace) {
  // The world values must be taken before parent_ changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  parent_ = parent;
  changed_ = true;
  if (!keepWorldPlace) return;
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
}
