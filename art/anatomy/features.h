#pragma once

#include "art/kit/maths.h"

// The lines of the face on the chart of art/anatomy/head.h. Those that take an x serve both halves of the face.

namespace art {

/// Her own left, which is at +x, and right.
enum class Side { Left, Right };
constexpr Side kSides[] = {Side::Left, Side::Right};

/// The sign of x on that side.
constexpr float Outward(Side side) { return side == Side::Left ? 1.f : -1.f; }
constexpr const char* NameOf(Side side) { return side == Side::Left ? "Left" : "Right"; }

constexpr float kEyeInnerX = .0160f;
constexpr float kEyeOuterX = .0640f;
constexpr vec2 kIrisCentre(.0380f, .0018f);  ///< Of the left eye.
constexpr float kIrisRadius = .0127f;
constexpr float kLidThickness = .0012f;  ///< The eyeball lies this far behind the shut lid.
constexpr float kMouthHalfWidth = .0228f;

/// 0 at the eye's inner corner and 1 at its outer one; not clamped.
float AlongEye(float x);

/// The x at `along` of an eye.
float EyeX(Side side, float along);

/// The y at which the lids meet. The lower lid stays there when the eye opens.
float LidLine(float x);

/// How far the edge of the upper lid rises when the eye opens; 0 beyond the corners.
float LidTravel(float x);

/// Where the skin at `chart`, on or above the lid line, is seen with the eye `open` (0 to 1). The first four
/// millimetres ride up nearly whole, so liner stays in sight; the next twenty fold into the crease.
vec2 Unveiled(vec2 chart, float open);

/// The middle line of the left brow, from its head (0) to its tail (1).
vec2 BrowLine(float along);

/// The y at which the lips meet.
float MouthLine(float x);

/// From the mouth line to the lip's border; 0 beyond the corners.
float UpperLipHeight(float x);
float LowerLipHeight(float x);

/// How far `chart` is inside the border of the lips, in metres; negative outside.
float InsideLips(vec2 chart);

}  // namespace art
