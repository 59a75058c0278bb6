#pragma once

#include "art/kit/mesh.h"

namespace art {

/// A closed polygon or an open profile in a plane.
using Outline = std::vector<vec2>;

/// `columns` by `rows` quads of `surface(u, v)`, with u and v in [0, 1] and kept as the uv. The front is where
/// cross(d/du, d/dv) points: toward a camera that sees u run to the right and v run down, as in an image.
/// Vertices come row by row, `columns` + 1 to a row. Triangles without area, as at a pole, are left out.
Mesh Grid(int columns, int rows, const std::function<vec3(float u, float v)>& surface);

/// Spins `profile`, pairs of radius and height listed from the bottom up, about the y axis.
Mesh Lathe(const Outline& profile, int sides = 24);

/// Replaces each corner of `outline` with an arc of `steps` pieces that begins up to `radius` before it.
/// The two ends of an open outline stay.
Outline RoundCorners(const Outline& outline, float radius, int steps = 3, bool closed = false);

struct SweepStyle {
  int steps = 16;
  int sides = 8;
  /// The cross-section's second axis as a share of its first: below 1 makes a ribbon.
  float flatten = 1;
  /// Where the second axis points at the start; from there it follows the path without twisting.
  vec3 facing = kForward;
  /// Whether the ends are closed with domes.
  bool capped = true;
};

/// A tube along `path(t)` with `radius(t)`, for t in [0, 1]; a Spline serves as either. The uv is (around, t).
Mesh Sweep(const std::function<vec3(float)>& path, const std::function<float(float)>& radius,
           const SweepStyle& style = {});
Mesh Sweep(const std::function<vec3(float)>& path, float radius, const SweepStyle& style = {});

/// A straight tube with round ends.
Mesh Capsule(vec3 from, vec3 to, float radius, int sides = 8);

/// Stands on the origin, with both rims rounded by `bevel`.
Mesh Cylinder(float radius, float height, float bevel, int sides = 24);

// These are centred on the origin.

Mesh Ellipsoid(vec3 radii, int sides = 16);
inline Mesh Sphere(float radius, int sides = 16) { return Ellipsoid(vec3(radius), sides); }

/// A ring about the y axis.
Mesh Torus(float radius, float tubeRadius, int sides = 32, int tubeSides = 8);

/// Each rounded edge has 2 * `steps` pieces. Flat faces are cut into cells no longer than `cell`, if that is given,
/// so that they can be bent or painted.
Mesh RoundedBox(vec3 size, float radius, int steps = 2, float cell = 0);

/// Gives a simple polygon in the xy plane, wound either way, a `depth` along z, with both rims rounded by `bevel`.
Mesh Extrude(Outline outline, float depth, float bevel, int steps = 2);

}  // namespace art
