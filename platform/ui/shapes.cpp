/*
 * Builds triangle lists for rounded, soft-edged and sliced rectangles, and clips such lists
 * against a line. A rounded shape is a series of contours, each traced with the same number of
 * points, so that neighbours can be joined point by point into bands. `SoftRect` takes its
 * contours from `FadingEdge` and has `RoundedRect` fill the innermost one. The functions keep no
 * state between calls.
 */
#include "platform/ui/shapes.h"

#include <numbers>

namespace {

constexpr int kMostCornerSteps = 20;
/// Keeps each chord within about a quarter of the fading band of its arc.
constexpr float kStepsPerRootRadius = 1.1f;
constexpr int kSoftBands = 3;

// The corners must go round the quad in order, as it is split along the diagonal from `a` to `c`.
void AddQuad(CanvasTriangles& triangles, const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c,
             const CanvasVertex& d) {
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// Anticlockwise from the right end of the top right corner.
std::vector<CanvasVertex> Trace(const Rect& rect, float radius, Contour contour, int steps) {
  const Vec2 half = glm::max(rect.Size() / 2.0f + contour.offset, 0.0f);
  // The radius changes with the offset, which keeps the arcs concentric. For 100 by 40 with radius
  // 10, an offset of -3 gives half sizes 47 and 17 and radius 7, so the arc centres stay 40 and 10
  // from the middle.
  radius = std::clamp(radius + contour.offset, 0.0f, std::min(half.x, half.y));
  constexpr std::array<Vec2, 4> kCorners = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  std::vector<CanvasVertex> points;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = rect.Center() + (half - radius) * kCorners[corner];
    // Both ends of the arc are included, so every contour has 4 * (steps + 1) points, even where
    // its radius is 0.
    for (int step = 0; step <= steps; ++step) {
      const float angle = (corner + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
      points.push_back({centre + radius * Vec2(std::cos(angle), std::sin(angle)), {}, kWhite.WithAlpha(contour.alpha)});
    }
  }
  return points;
}

}  // namespace

// Needs at least two contours, with different offsets in the last two, since the width of the last
// band sets the corner steps. A radius of 25 with a last offset of 0.5 and a band of 1 gives 1 +
// int(5.55) = 6 steps.
CanvasTriangles RoundedRect(const Rect& rect, float radius, std::span<const Contour> contours, bool solid) {
  radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
  // Without a GPU triangles are what costs, and the softer an edge is, the coarser its corners can be.
  const float fade = contours.back().offset - contours[contours.size() - 2].offset;
  const float relativeRadius = std::max(0.0f, radius + contours.back().offset) / fade;
  const int steps = std::min(1 + static_cast<int>(std::sqrt(relativeRadius) * kStepsPerRootRadius), kMostCornerSteps);

  CanvasTriangles triangles;
  std::vector<CanvasVertex> inner = Trace(rect, radius, contours.front(), steps);
  const size_t count = inner.size();
  // Halving the polygon again and again gives a few fat triangles, which are much cheaper than a fan of slivers.
  for (size_t stride = 1; solid && stride < count; stride *= 2) {
    // With 8 points, stride 1 cuts off (0, 1, 2), (2, 3, 4), (4, 5, 6) and (6, 7, 0), and stride 2
    // fills the square that is left. Index 0 stands in for one past the end.
    for (size_t i = 0; i + stride < count; i += 2 * stride) {
      triangles.insert(triangles.end(),
                       {inner[i], inner[i + stride], inner[i + 2 * stride < count ? i + 2 * stride : 0]});
    }
  }
  for (const Contour contour : contours.subspan(1)) {
    std::vector<CanvasVertex> outer = Trace(rect, radius, contour, steps);
    for (size_t i = 0; i < count; ++i) {
      AddQuad(triangles, inner[i], outer[i], outer[(i + 1) % count], inner[(i + 1) % count]);
    }
    inner = std::move(outer);
  }
  return triangles;
}

// `pixelsPerUnit` must be above 0. A softness of 6 at 2 pixels per unit covers 12 pixels and gets
// three bands, with offsets -3, -1, 1, 3 and alphas 1, 0.74, 0.26, 0.
std::vector<Contour> FadingEdge(float softness, float pixelsPerUnit) {
  const int bands = softness * pixelsPerUnit > kSoftBands ? kSoftBands : 1;
  const float width = std::max(softness, 1 / pixelsPerUnit);
  std::vector<Contour> contours;
  for (int i = 0; i <= bands; ++i) {
    const float along = static_cast<float>(i) / bands;
    contours.push_back({(along - 0.5f) * width, glm::smoothstep(0.0f, 1.0f, 1 - along)});
  }
  return contours;
}

CanvasTriangles SoftRect(const Rect& rect, float radius, float softness, float pixelsPerUnit) {
  return RoundedRect(rect, radius, FadingEdge(softness, pixelsPerUnit), true);
}

CanvasTriangles SlicedRect(const Rect& rect, Vec4 border, Vec4 uvBorder) {
  const auto corner = [&](int x, int y) {
    const Vec4 xs(rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x);
    const Vec4 ys(rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y);
    const Vec4 us(0, uvBorder.x, 1 - uvBorder.z, 1);
    // v runs down the picture, so the bottom edge of the rectangle gets 1 and the top edge 0.
    const Vec4 vs(1, 1 - uvBorder.y, uvBorder.w, 0);
    return CanvasVertex{{xs[x], ys[y]}, {us[x], vs[y]}, kWhite};
  };
  CanvasTriangles triangles;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // A border of 0 leaves its cells without area.
      if (Rect{corner(x, y).position, corner(x + 1, y + 1).position}.IsEmpty()) continue;
      AddQuad(triangles, corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1));
    }
  }
  return triangles;
}

CanvasTriangles CutTriangles(const CanvasTriangles& triangles, Vec2 point, Vec2 normal) {
  CanvasTriangles kept;
  std::vector<CanvasVertex> polygon;
  for (size_t first = 0; first < triangles.size(); first += 3) {
    polygon.clear();
    for (size_t i = 0; i < 3; ++i) {
      const CanvasVertex& a = triangles[first + i];
      const CanvasVertex& b = triangles[first + (i + 1) % 3];
      const float aSide = glm::dot(a.position - point, normal);
      const float bSide = glm::dot(b.position - point, normal);
      if (aSide > 0) polygon.push_back(a);
      if ((aSide > 0) == (bSide > 0)) continue;
      // The two sides differ here, so the divisor is never 0. Distances of 3 and -1 cut the edge
      // at 3/4. Being a ratio, `t` does not need a `normal` of unit length.
      const float t = aSide / (aSide - bSide);
      polygon.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    // One corner in front leaves a triangle, two leave a quad, and none leaves nothing to add.
    for (size_t i = 2; i < polygon.size(); ++i) kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
  return kept;
}
