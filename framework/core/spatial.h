#pragma once

#include <span>

#include "platform/scene/component.h"

/// Questions about points in the world. Of equally near things, the first in the list wins.
class KZ_Utility_PositionHelper {
 public:
  static Vec3 GetVectorTo(const Transform& transform, Vec3 point) { return point - transform.Position(); }
  static Vec3 GetDirection(const Transform& transform, Vec3 point) { return Normalized(GetVectorTo(transform, point)); }
  static float GetDistance(const Transform& transform, Vec3 point) {
    return glm::length(GetVectorTo(transform, point));
  }

  /// Zero for an empty list.
  template <class Pointer>
  static Vec3 GetAveragePosition(const std::vector<Pointer>& components) {
    Vec3 sum(0);
    for (const Pointer& component : components) sum += PositionOf(*component);
    return sum / std::max(1.0f, static_cast<float>(components.size()));
  }

  /// Minus infinity for an empty list.
  static Vec3 FindNearest(const std::vector<Vec3>& points, Vec3 point);
  /// At most `count`, the nearest first.
  static std::vector<Vec3> FindNearest(std::vector<Vec3> points, Vec3 point, int count);

  static Vec3 PositionOf(const Transform& transform) { return transform.Position(); }
  static Vec3 PositionOf(const Component& component) { return component.Owner().Position(); }

  /// The first `count` of `items` in the rising order of `key`.
  template <class Item, class Key>
  static std::vector<Item> Lowest(std::vector<Item> items, int count, Key key) {
    std::ranges::stable_sort(items, {}, key);
    items.resize(std::clamp(count, 0, static_cast<int>(items.size())));
    return items;
  }
};

/// The same questions about lists of pointers or references to components or scene objects.
class KZ_Utility_TransformFinder {
 public:
  template <class Placed>
  static float Distance(const Placed& placed, Vec3 point) {
    return glm::distance(KZ_Utility_PositionHelper::PositionOf(placed), point);
  }

  template <class Pointer>
  static std::vector<Pointer> FindNearest(const std::vector<Pointer>& components, Vec3 point, int count) {
    return KZ_Utility_PositionHelper::Lowest(components, count,
                                             [&](const Pointer& it) { return Distance(*it, point); });
  }
  template <class Pointer>
  static std::vector<Pointer> FindFarthest(const std::vector<Pointer>& components, Vec3 point, int count) {
    return KZ_Utility_PositionHelper::Lowest(components, count,
                                             [&](const Pointer& it) { return -Distance(*it, point); });
  }
  // These two give null for an empty list.
  template <class Pointer>
  static Pointer FindNearest(const std::vector<Pointer>& components, Vec3 point) {
    return components.empty() ? nullptr : FindNearest(components, point, 1).front();
  }
  template <class Pointer>
  static Pointer FindFarthest(const std::vector<Pointer>& components, Vec3 point) {
    return components.empty() ? nullptr : FindFarthest(components, point, 1).front();
  }

  /// Those strictly nearer than `range`, in list order.
  template <class Pointer>
  static std::vector<Pointer> GetInRange(std::vector<Pointer> components, Vec3 point, float range) {
    std::erase_if(components, [&](const Pointer& it) { return Distance(*it, point) >= range; });
    return components;
  }
};
