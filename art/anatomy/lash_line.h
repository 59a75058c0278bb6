#pragma once

#include "art/anatomy/features.h"

// Where the upper lashes grow and how they point, in stage coordinates. `along` is that of AlongEye, and `open` runs
// from 0 (shut) to 1.

namespace art {

constexpr int kLashBones = 20;

/// A lash's root. It grows along this frame's +z and curls toward its +y, on both eyes.
Pose LashFrameAt(Side side, float along, float open);

/// Where natural lash bone `bone` sits: bone 0 is the innermost. Fractions lie between two bones.
float LashBoneAlong(float bone);

/// The inverse of LashBoneAlong, clamped to the first and last bone.
float LashBoneAt(float along);

/// The share of the longest lash's length that a lash has there.
float LashTaper(float along);

/// The bend of an untreated lash from root to tip, in degrees.
constexpr float kNaturalLashCurl = 52;

/// The point `reach` (0 to 1) of the way up a lash, in its own frame.
vec3 LashArc(float length, float curlDegrees, float reach);

}  // namespace art
