#pragma once

#include <cstdint>

#include "platform/base/math.h"

/// A place in a hierarchy. "Local" is in the parent's space; everything else is in the world's.
class Transform {
 public:
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// The product of the local scales up to the root, which ignores any skew.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// From this object's own space to the world.
  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  /// An axis whose scale is zero gives zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Changes whenever the world matrix may have, so that what is derived from it can be kept.
  uint64_t WorldVersion() const;

 protected:
  ~Transform() = default;
  void SetParentTransform(const Transform* parent, bool keepWorldPlace);

 private:
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  const Transform* parent_ = nullptr;

  mutable Mat4 world_{1};
  mutable uint64_t version_ = 0;
  mutable uint64_t parentVersion_ = 0;
  mutable bool changed_ = true;
};
