/*
 * Draws the lids, brows and lips as smooth curves over the face chart. An x first becomes a share
 * of the eye's or mouth's width, from its absolute value, so one set of knots serves both halves.
 * The curves are kept in millimetres or shares and scaled to metres on return. Outside its knots a
 * Profile stays level, which is what holds lid travel and lip height at 0 past the corners.
 */
#include "art/anatomy/features.h"

#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr float kFullTravel = .0215f;

float AlongMouth(float x) { return std::abs(x) / kMouthHalfWidth; }

}  // namespace

float AlongEye(float x) { return (std::abs(x) - kEyeInnerX) / (kEyeOuterX - kEyeInnerX); }

float EyeX(Side side, float along) { return Outward(side) * mix(kEyeInnerX, kEyeOuterX, along); }

// The knots run past both corners because the line is also needed there: at the middle of the face
// AlongEye gives about -.33, the first knot.
float LidLine(float x) {
  static const Profile line({{-.33f, -5.6f},
                             {-.15f, -5.7f},
                             {0, -6.2f},
                             {.14f, -7.2f},
                             {.33f, -9.2f},
                             {.55f, -9.7f},
                             {.75f, -7.5f},
                             {.9f, -3.3f},
                             {1, .8f},
                             {1.12f, 3.2f},
                             {1.33f, 3.6f}});
  return line(AlongEye(x)) * kMm;
}

float LidTravel(float x) {
  static const Profile travel(
      {{0, 0}, {.05f, .23f}, {.14f, .56f}, {.3f, .89f}, {.48f, 1}, {.68f, .885f}, {.85f, .55f}, {.94f, .26f}, {1, 0}});
  return travel(AlongEye(x)) * kFullTravel;
}

vec2 Unveiled(vec2 chart, float open) {
  // The share of the edge's travel that the skin makes, by millimetres above the middle of the edge.
  static const Profile share(
      {{0, 1}, {3.5f, .95f}, {8, .79f}, {16, .47f}, {24, .18f}, {30, .055f}, {36, .008f}, {42, 0}});
  // Toward the corners there is less lid to fold away.
  constexpr float kFoldAtCorners = .004f;
  // Shrinks the fold with the travel. At full travel fold is 1; at a corner it is .004 / .0255,
  // about .16, so the folding zone is much shorter there.
  const float travel = LidTravel(chart.x), fold = (travel + kFoldAtCorners) / (kFullTravel + kFoldAtCorners);
  // With the eye fully open at full travel, skin 8 mm up moves to 25 mm and skin 16 mm up to 26.1
  // mm: 8 mm of lid shows as about 1. The share must not fall faster than the skin rises, or the
  // lid would turn over on itself.
  return {chart.x, chart.y + open * travel * share((chart.y - LidLine(chart.x)) / (fold * kMm))};
}

vec2 BrowLine(float along) {
  static const Profile height({{0, 24.6f}, {.3f, 28.4f}, {.62f, 30.6f}, {.82f, 28.6f}, {1, 23.6f}});
  return vec2(mix(14.f, 68.f, along), height(along)) * kMm;
}

float MouthLine(float x) {
  // The power below would keep climbing, so the line is held level from 15% beyond the corner.
  const float along = std::min(AlongMouth(x), 1.15f);
  return (-58.2f + 3.1f * std::pow(along, 2.4f) - .65f * Bell(along, .17f) + .25f * Bell(along - .3f, .18f)) * kMm;
}

float UpperLipHeight(float x) {
  static const Profile height({{0, 6.7f}, {.08f, 6.9f}, {.22f, 7.4f}, {.45f, 6.1f}, {.7f, 3.4f}, {.88f, 1.3f}, {1, 0}});
  return height(AlongMouth(x)) * kMm;
}

float LowerLipHeight(float x) {
  // AlongMouth is never negative; the knot at -.3 mirrors the one at .3 to keep the curve nearly
  // level at the middle, where the halves meet.
  static const Profile height({{-.3f, 9.4f}, {0, 9.6f}, {.3f, 9.4f}, {.55f, 7.7f}, {.78f, 4.3f}, {.92f, 1.5f}, {1, 0}});
  return height(AlongMouth(x)) * kMm;
}

// Measures straight up or down to the border, not at right angles to it. At the middle, 2 mm above
// the mouth line gives 6.7 - 2 = 4.7 mm.
float InsideLips(vec2 chart) {
  const float above = chart.y - MouthLine(chart.x);
  // Past a corner both lip heights are 0, so this makes the result fall with sideways distance
  // too.
  const float beyondCorner = std::max(std::abs(chart.x) - kMouthHalfWidth, 0.f);
  return (above > 0 ? UpperLipHeight(chart.x) - above : LowerLipHeight(chart.x) + above) - beyondCorner;
}

}  // namespace art
