#pragma once

#include "platform/base/math.h"

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// From `min` at (0, 0) to `max` at (1, 1).
  Vec2 At(Vec2 ratio) const { return min + Size() * ratio; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  /// The edges count.
  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point && !IsEmpty(); }

  Rect Grown(float by) const { return {min - by, max + by}; }
  Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};
