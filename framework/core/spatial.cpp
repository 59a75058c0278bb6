/*
 * Ranks points by straight-line distance to a given point; the search for one is the search for
 * many with a count of 1.
 */
#include "framework/core/spatial.h"

#include <limits>

Vec3 KZ_Utility_PositionHelper::FindNearest(const std::vector<Vec3>& points, Vec3 point) {
  // The empty case is answered here because `front` of an empty list is undefined.
  return points.empty() ? Vec3(-std::numeric_limits<float>::infinity()) : FindNearest(points, point, 1).front();
}

std::vector<Vec3> KZ_Utility_PositionHelper::FindNearest(std::vector<Vec3> points, Vec3 point, int count) {
  return Lowest(std::move(points), count, [&](Vec3 other) { return glm::distance(other, point); });
}
