#pragma once

#include "art/kit/maths.h"

// The head that all clients share, as she sits in the chair: stage coordinates, in metres, looking toward -z.
//
// A place on the face is given on the *chart*: its x and y as a camera in front of her sees them while her eyes and
// mouth are shut. The mesh, the make-up textures and everything laid on the skin sample these functions, so they agree.

namespace art {

constexpr float kChinY = -.096f;
constexpr float kCrownY = .110f;

/// A level slice through the skull, without nose, eyes and lips.
struct SkullSlice {
  float halfWidth;
  float frontZ;
  float backZ;
  float squareness;  ///< Exponent of the front half's outline: 2 is an ellipse, more is flatter.

  float MiddleZ() const { return (frontZ + backZ) / 2; }
};

/// The slice at height `y`, clamped to chin and crown.
SkullSlice SkullAt(float y);

/// Where a ray from the origin along `direction` leaves the skull.
vec3 SkullPoint(vec3 direction);

/// The skin at a place on the chart. Beyond the outline of the face it stays level with the widest line of the skull.
vec3 FacePoint(vec2 chart);

/// The skin's outward unit normal at a place on the chart.
vec3 FaceNormal(vec2 chart);

/// How far the lips stand out of the face there. It is part of FacePoint, and travels with the lips when they move.
float LipRelief(vec2 chart);

/// The face's texture coordinates, (0, 0) at the picture's top left. Eyes and lips get about six texels a millimetre
/// at 1024 x 1024.
vec2 FaceUv(vec2 chart);

/// The inverse of FaceUv: what a texel of a face texture shows.
vec2 ChartAtUv(vec2 uv);

}  // namespace art
