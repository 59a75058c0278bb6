/*
 * Builds the models that guide the player's hand: dashed outlines on the skin and a row of posed
 * nodes for the pen. Lines are drawn in millimetres on the chart, then lifted off the face along
 * its normal and turned into meshes or nodes.
 */
#include "art/make_up/marks.h"

#include <fmt/core.h>

#include "art/anatomy/features.h"
#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"
#include "art/kit/model.h"
#include "art/kit/shapes.h"
#include "art/make_up/designs.h"

namespace art {
namespace {

vec3 OverSkin(vec2 mm, float height) { return FacePoint(mm * kMm) + FaceNormal(mm * kMm) * height * kMm; }

/// Dashes along a line of the left half of the face, and along its mirror image.
Mesh Dashes(const std::function<vec2(float)>& line) {
  // Steps must stay much shorter than a dash, as a dash ends at the first step past its length. A
  // line of 60 mm gives steps of .1 mm.
  constexpr int kSteps = 600;
  constexpr float kDash = 1.5f * kMm, kGap = 1.5f * kMm, kRadius = .27f * kMm, kHeight = .7f;
  Mesh dashes;
  vec3 from = OverSkin(line(0), kHeight);
  bool inGap = true;
  // Half a gap at the start makes a whole one with the mirror image, where a line begins at the
  // middle of the face as the lips do.
  float left = kGap / 2;
  for (int step = 1; step <= kSteps; ++step) {
    const vec3 to = OverSkin(line(float(step) / kSteps), kHeight);
    // `from` stays put until the distance is reached. A dash still unfinished at the end of the
    // line is dropped.
    if (glm::distance(from, to) < left) continue;
    if (!inGap) dashes.Append(Capsule(from, to, kRadius, 4));
    from = to;
    inGap = !inGap;
    left = inGap ? kGap : kDash;
  }
  return dashes.AddMirrorX();
}

vec2 LipBorder(float t, float side) {
  constexpr float kOutside = 1.1f;
  const float x = t * kMouthHalfWidth;
  const float height = side > 0 ? UpperLipHeight(x) : LowerLipHeight(x);
  // The outward shift turns from straight up or down at the middle to sideways at the corner: (0,
  // 1.1) at t = 0 and (1.1, 0) at t = 1 for the upper lip.
  return vec2(x, MouthLine(x) + side * height) / kMm + vec2(t, side * (1 - std::pow(t, 8.f))) * kOutside;
}

}  // namespace

void WriteGuides(const std::filesystem::path& assets) {
  const Material chalk{.name = "Chalk", .unlit = true};
  const Spline<vec2> eyelid{{14, -3}, {18, 8}, {28, 17.5f}, {42, 21.5f}, {56, 21}, {67, 17}, {70, 11}, {66, 4}};
  const Spline<vec2> innerCorner{{22, -11.5f}, {14, -10}, {11, -4}, {13, 2.5f}, {20, 6.8f},
                                 {28, 7.2f},   {35, 4},   {39, -2}, {38, -9}};
  const Mesh lips =
      Dashes([](float t) { return LipBorder(t, 1); }).Append(Dashes([](float t) { return LipBorder(t, -1); }));
  WriteModel(assets, "make_up/guides",
             {Node{"Eyelids"}.Add(Dashes(eyelid), chalk), Node{"InnerCorners"}.Add(Dashes(innerCorner), chalk),
              Node{"Lips"}.Add(lips, chalk)});
}

void WriteLinerPath(const std::filesystem::path& assets) {
  constexpr int kPoints = 7;
  // Puts the seven points 9 mm apart, at x = 17, 26, 35 and so on to 71.
  constexpr float kFirstX = 17, kLastX = 71, kAboveEdge = 1.6f;
  std::list<Node> points;
  for (int i = 0; i < kPoints; ++i) {
    const float t = i / (kPoints - 1.f), x = mix(kFirstX, kLastX, t);
    // The pen leans toward the camera and ahead of its tip, which leaves the fresh line in sight.
    const quat lean = UpTo(-glm::normalize(vec3(mix(.55f, .3f, t), -.7f, -.62f)));
    points.push_back({fmt::format("Point{}", i), {OverSkin({x, WingLine(x) + kAboveEdge}, .4f), lean}});
  }
  WriteModel(assets, "make_up/liner_path", points);
}

}  // namespace art
