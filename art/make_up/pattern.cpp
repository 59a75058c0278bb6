/*
 * Holds the tools that the patterns share: blending, random specks, shapes measured by how far
 * inside them a point lies, and the line of the shut lid.
 */
#include "art/make_up/pattern.h"

#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"

namespace art {

// With half cover over an alpha of .5, the alpha becomes .75 and the paint weighs .5 / .75 in the
// colour. Over a clear colour the paint counts alone, and when both are clear the division is
// skipped.
void Glaze(Color& under, Color paint, float amount) {
  const float cover = Saturate(amount) * paint.a, alpha = cover + under.a * (1 - cover);
  if (alpha > 0) under = {mix(vec3(under), vec3(paint), cover / alpha), alpha};
}

float Specks(vec2 mm, float size, float share, int seed) {
  const vec2 place = mm / (2 * size);
  const glm::ivec2 cell = glm::floor(place);
  // Four draws for each seed, so no two seeds share one: seed 2 uses 8 to 11 and seed 3 uses 12 to
  // 15.
  const auto draw = [&](int what) { return Hash(cell.x, cell.y, 4 * seed + what); };
  if (draw(0) >= share) return 0;
  const vec2 centre = .3f + .4f * vec2(draw(1), draw(2));
  return Smoothstep(.34f, .14f, glm::distance(glm::fract(place), centre)) * mix(.45f, 1.f, draw(3));
}

float InsideStar(vec2 point, float radius) {
  constexpr float kRay = kTau / 5, kHalfTip = .42f;
  // Folds all five rays onto half of the one that points up, so a single straight edge is enough
  // to test.
  const float turn = std::abs(std::remainder(std::atan2(point.x, point.y), kRay));
  return glm::dot(vec2(radius, 0) - OnCircle(turn) * glm::length(point), vec2(std::sin(kHalfTip), std::cos(kHalfTip)));
}

// Not a true distance, only scaled to behave like one near the edge. The tips reach `radius`,
// while the sides curve in to about .45 of it on the diagonals.
float InsideTwinkle(vec2 point, float radius) {
  const vec2 reach = glm::pow(glm::abs(point) / radius, vec2(.6f));
  return (1 - reach.x - reach.y) * radius * .45f;
}

float InsideHeart(vec2 point, float radius) {
  constexpr float kLobe = .35355f, kSize = .6f;
  const vec2 p = vec2(std::abs(point.x), point.y) * (kSize / radius) + vec2(0, .55f);
  const float side = glm::length(p - std::max(p.x + p.y, 0.f) / 2) * (p.y > p.x ? 1 : -1);
  return (p.x + p.y > 1 ? kLobe - glm::distance(p, vec2(.25f, .75f)) : side) * radius / kSize;
}

float WingLine(float x) {
  constexpr float kCorner = kEyeOuterX / kMm, kSlope = 1;
  return LidLine(std::min(x, kCorner) * kMm) / kMm + std::max(x - kCorner, 0.f) * kSlope;
}

// `along` and `above` read the folded `mm`, so it must stay declared before them.
EyePoint::EyePoint(vec2 point)
    : mm(std::abs(point.x), point.y), along(AlongEye(mm.x * kMm)), above(mm.y - WingLine(mm.x)) {}

}  // namespace art
