#pragma once

#include "platform/ui/painter.h"

/// Three corners to a triangle.
using CanvasTriangles = std::vector<CanvasVertex>;

/// One contour of a rounded rectangle, `offset` outside its edge.
struct Contour {
  float offset;
  float alpha;
};

/// The bands between successive contours, from the innermost, and with `solid` all within that one too. The corners are
/// white with the contours' alphas. Edges are smoothed by letting the alpha fall over a pixel.
CanvasTriangles RoundedRect(const Rect& rect, float radius, std::span<const Contour> contours, bool solid);
/// A solid one whose edge fades over `softness` units, or over a pixel if that is more.
CanvasTriangles SoftRect(const Rect& rect, float radius, float softness, float pixelsPerUnit);
/// The contours of an edge that fades evenly to both sides.
std::vector<Contour> FadingEdge(float softness, float pixelsPerUnit);

/// A picture over `rect` whose margins keep their size: `border` in units and `uvBorder` as shares of the picture,
/// each left, bottom, right, top.
CanvasTriangles SlicedRect(const Rect& rect, Vec4 border, Vec4 uvBorder);

/// What lies on the side of the line through `point` that `normal` points to.
CanvasTriangles CutTriangles(const CanvasTriangles& triangles, Vec2 point, Vec2 normal);
