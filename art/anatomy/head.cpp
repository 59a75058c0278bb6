/*
 * Models the head as level slices through a skull, with a relief of nose, sockets, cheeks, chin
 * and lips laid on its front. SkullAt reads a slice from splines through a table of stations;
 * SkullPoint searches those slices along a ray, and FacePoint bulges a slice forward and adds the
 * relief. FaceNormal is taken from differences of FacePoint, so it follows a change to the shape
 * by itself. FaceUv and ChartAtUv read the same pair of tables in opposite directions. She looks
 * toward -z, so whatever stands out of the face is subtracted from z.
 */
#include "art/anatomy/head.h"

#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

// One level of the skull. Rows must rise in y, since Contour makes them the knots of a Profile. In
// the first and last rows the half-width is 0 and front equals back, which closes the skull at
// chin and crown.
struct Station {
  float y, halfWidth, front, back, squareness;
};

// Millimetres, chin to crown; front and back count toward the camera.
constexpr Station kStations[] = {{-96, 0, 62, 62, 2.0f},    {-93.5f, 14, 73, 47, 2.0f},  {-87, 26.5f, 79, 30, 2.0f},
                                 {-76, 42, 81, 6, 2.0f},    {-62, 56.5f, 84, -21, 2.1f}, {-45, 68, 84.5f, -49, 2.25f},
                                 {-25, 76, 83, -77, 2.45f}, {-5, 79, 81.5f, -94, 2.5f},  {20, 80.5f, 82.5f, -101, 2.5f},
                                 {45, 80, 80, -100, 2.4f},  {72, 70.5f, 66, -87, 2.2f},  {92, 52.5f, 45, -65, 2.05f},
                                 {104, 31, 22, -41, 2.0f},  {110, 0, -9, -9, 2.0f}};

// The outline is smooth in latitude, where chin and crown are ordinary points, though not in height.
float Latitude(float y) { return std::asin(glm::clamp(2 * (y - kChinY) / (kCrownY - kChinY) - 1, -1.f, 1.f)); }

// Draws one column of the stations against latitude, which runs from -90 degrees at the chin to 90
// at the crown and is 0 at y = 7 mm. Against height, the round ends would be too steep for a
// spline to follow.
Profile Contour(float Station::*measure) {
  std::vector<vec2> knots;
  for (const Station& station : kStations) knots.emplace_back(Latitude(station.y * kMm), station.*measure);
  return Profile(knots);
}

float Nose(vec2 mm) {
  static const Profile height({{-47, 0},
                               {-42.5f, .9f},
                               {-39.5f, 5.2f},
                               {-36.5f, 11.2f},
                               {-32.5f, 13.6f},
                               {-27, 11.6f},
                               {-18, 7.4f},
                               {-8, 3.9f},
                               {3, 1.6f},
                               {16, .4f},
                               {30, 0}});
  static const Profile width({{-47, 6}, {-38, 7}, {-32, 8.4f}, {-22, 7.6f}, {-8, 7}, {8, 9}, {30, 14}});
  // Needs mm.x of 0 or more: a negative base with the power 2.2 gives NaN.
  const float ridge = height(mm.y) * std::exp(-std::pow(mm.x / width(mm.y), 2.2f));
  const float wing = 5.f * std::exp(-std::pow(Sq((mm.x - 7.6f) / 4.6f) + Sq((mm.y + 35.6f) / 4.3f), 1.3f));
  // The cube root of summed cubes is a soft maximum, so ridge and wing merge without a seam or a
  // pile-up: 5 and 5 give 6.3, and 10 and 2 give 10.03.
  return std::cbrt(ridge * ridge * ridge + wing * wing * wing) + 1.8f * Spot(mm, {0, -28}, {17, 13});
}

// Everything but the lips, in millimetres toward the camera. `mm.x` is not negative.
float BoneRelief(vec2 mm) {
  const float socket = -7.6f * Spot(mm, {30, 1}, {21, 17});
  const float eyeball = 6.6f * Spot(mm, {40, 1}, {19, 14.5f});
  const float cheek = 4.6f * Spot(mm, {42, -31}, {22, 18});
  const float chin = 3.2f * Spot(mm, {0, -84}, {15, 8.5f}) - 1.1f * Spot(mm, {0, -73}, {13, 4});
  // The x is folded to one side, so the other socket's tail has to be added by hand. Each socket
  // still takes about 1 mm at the middle of the face; without the mirrored one a crease would run
  // down the nose.
  const float mirroredSocket = -7.6f * Spot(mm, {-30, 1}, {21, 17});
  return Nose(mm) + socket + mirroredSocket + eyeball + cheek + chin + 2.f * Spot(mm, {0, 3}, {14, 20});
}

// A lip's fullness from the mouth line (0) to its border (1), dying away into the skin beyond.
float Fullness(float across) {
  static const Profile curve(
      {{0, 0}, {.12f, .42f}, {.3f, .75f}, {.58f, 1}, {.9f, .78f}, {1.22f, .34f}, {1.7f, .08f}, {2.4f, 0}});
  return curve(across);
}

// Chart to texture along one axis: the window with the features takes nearly all of the picture.
constexpr float kChartX[] = {-.095f, -.078f, .078f, .095f};
// The middle 156 mm get 94% of the width, about 6 texels a millimetre at 1024, and the 17 mm
// strips beside them under 2. Both tables of an axis must rise strictly, because each serves as
// the divisor in one of the two directions.
constexpr float kTextureU[] = {0, .03f, .97f, 1};
constexpr float kChartY[] = {kChinY, -.078f, .052f, kCrownY};
constexpr float kTextureUp[] = {0, .05f, .93f, 1};

float Piecewise(const float (&from)[4], const float (&to)[4], float value) {
  // Counts the inner knots passed, which picks segment 0, 1 or 2. Values beyond the end knots are
  // not clamped but run on along the end segment.
  const int i = (value > from[1]) + (value > from[2]);
  return mix(to[i], to[i + 1], (value - from[i]) / (from[i + 1] - from[i]));
}

}  // namespace

SkullSlice SkullAt(float y) {
  static const Profile halfWidth = Contour(&Station::halfWidth), front = Contour(&Station::front),
                       back = Contour(&Station::back), squareness = Contour(&Station::squareness);
  const float latitude = Latitude(y);
  // The half-width is 0 at chin and crown; the floor of a thousandth of a millimetre keeps later
  // divisions by it finite. Front and back change sign because the stations count toward the
  // camera.
  return {std::max(halfWidth(latitude), 1e-3f) * kMm, -front(latitude) * kMm, -back(latitude) * kMm,
          squareness(latitude)};
}

// Halves the interval between a distance inside the skull and one outside it. Eighteen halvings of
// 15 cm leave less than a micrometre. The direction must not be zero, and the origin must lie
// inside the skull.
vec3 SkullPoint(vec3 direction) {
  direction = glm::normalize(direction);
  float inside = 0, outside = .15f;
  for (int i = 0; i < 18; ++i) {
    const float distance = (inside + outside) / 2;
    const vec3 p = direction * distance;
    // Above the crown and below the chin the slice is clamped to one shrunk nearly to a point, so
    // a ray that gets there counts as outside.
    const SkullSlice slice = SkullAt(p.y);
    // Squareness shapes the front half; the back half is a plain ellipse.
    const float power = p.z < slice.MiddleZ() ? slice.squareness : 2;
    const float depth = std::abs(p.z - slice.MiddleZ()) / std::max(slice.backZ - slice.MiddleZ(), 1e-6f);
    (std::pow(std::abs(p.x) / slice.halfWidth, power) + std::pow(depth, power) < 1 ? inside : outside) = distance;
  }
  return direction * inside;
}

float LipRelief(vec2 chart) {
  const float above = chart.y - MouthLine(chart.x);
  // Falls from 1 at the middle to 0 at 1.12 mouth half-widths, about 25.5 mm, so the lips thin out
  // just past the corners.
  const float middle = Sq(std::max(0.f, 1 - Sq(chart.x / (kMouthHalfWidth * 1.12f))));
  // The extra .8 mm keeps the divisor above zero at the corners, where the lip height is 0. It
  // also puts the border slightly before 1: 6.7 / 7.5 = .89 at the middle of the upper lip.
  const float lip = above > 0 ? 3.3f * Fullness(above / (UpperLipHeight(chart.x) + .0008f))
                              : 4.2f * Fullness(-above / (LowerLipHeight(chart.x) + .0008f));
  // Heights count from the mouth line, so dimple and philtrum follow its curve.
  const vec2 mm = vec2(std::abs(chart.x), above) / kMm;
  const float dimple = -1.3f * Spot(mm, {kMouthHalfWidth / kMm + .5f, .3f}, {4.5f, 4});
  const float philtrum = -.55f * Spot(mm, {0, 10.5f}, {2.6f, 4});
  return (lip * std::sqrt(middle) * Smoothstep(0, .25f, middle) + dimple + philtrum +
          1.2f * Spot(mm, {0, 1}, {18, 11})) *
         kMm;
}

vec3 FacePoint(vec2 chart) {
  const SkullSlice slice = SkullAt(chart.y);
  // Beyond the outline this stays at 1, which makes the bulge and the relief 0 and leaves the skin
  // at MiddleZ.
  const float across = std::min(std::abs(chart.x) / slice.halfWidth, 1.f);
  // Solves across^n + bulge^n = 1, the outline that SkullPoint tests against. Halfway out on an
  // ellipse the bulge is .87.
  const float bulge = std::pow(1 - std::pow(across, slice.squareness), 1 / slice.squareness);
  const float relief = BoneRelief(vec2(std::abs(chart.x), chart.y) / kMm) * kMm + LipRelief(chart);
  // The relief fades out as the bulge drops below .6, so it cannot dent or swell the outline of
  // the face.
  return {chart, mix(slice.MiddleZ(), slice.frontZ, bulge) - relief * Smoothstep(0, .6f, bulge)};
}

vec3 FaceNormal(vec2 chart) {
  constexpr vec2 kAcross(3e-4f, 0), kHigher(0, 3e-4f);
  // Up crossed with right points toward -z, out of the face; swapping the two would turn the
  // normals inward.
  return glm::normalize(glm::cross(FacePoint(chart + kHigher) - FacePoint(chart - kHigher),
                                   FacePoint(chart + kAcross) - FacePoint(chart - kAcross)));
}

vec2 FaceUv(vec2 chart) {
  return {Piecewise(kChartX, kTextureU, chart.x), 1 - Piecewise(kChartY, kTextureUp, chart.y)};
}

vec2 ChartAtUv(vec2 uv) { return {Piecewise(kTextureU, kChartX, uv.x), Piecewise(kTextureUp, kChartY, 1 - uv.y)}; }

}  // namespace art
