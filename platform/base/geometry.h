#pragma once

#include <limits>
#include <optional>

#include "platform/base/math.h"

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 point{0};
  Vec3 normal = kUp;

  /// How far along `ray` it lies, negative when behind; none when the ray runs along it.
  std::optional<float> Intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < std::numeric_limits<float>::epsilon()) return std::nullopt;
    return glm::dot(point - ray.origin, normal) / approach;
  }
};

/// A box along the axes. It holds nothing at first.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  /// The least box that holds this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
  }
};
