/*
 * Makes outlines as lists of points and turns them into tubes and flat faces. The round shapes
 * sample a function of the angle through Trace, which stops one step short of the full turn, so
 * the first point is not repeated. Rectangle and Arch begin with corners that RoundCorners
 * softens. Piping and Panel hand Grid a function that finds its way back from a fraction to a
 * point's index.
 */
#include "art/kit/outlines.h"

namespace art {
namespace {

Outline Trace(int points, const std::function<vec2(float angle)>& point) {
  Outline outline;
  for (int i = 0; i < points; ++i) outline.push_back(point(kTau * i / points));
  return outline;
}

}  // namespace

Outline Circle(float radius, int points) {
  return Trace(points, [=](float angle) { return OnCircle(angle) * radius; });
}

Outline Rectangle(vec2 size, float cornerRadius) {
  const vec2 half = size / 2.0f;
  return RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, cornerRadius, 3, true);
}

Outline Arch(vec2 size) {
  constexpr int kSteps = 20;
  const vec2 half = size / 2.0f;
  Outline outline = RoundCorners({{-half.x, 0}, -half, {half.x, -half.y}, {half.x, 0}}, size.x * 0.08f);
  // The end points at height 0 only gave the lower corners an edge to be rounded against, and are
  // dropped.
  outline = {outline.begin() + 1, outline.end() - 1};
  // The half circle is centred half a width below the top. For a size of (2, 4) it has radius 1
  // about (0, 1) and peaks at 2.
  for (int i = 0; i <= kSteps; ++i) outline.push_back(OnCircle(kPi * i / kSteps) * half.x + vec2(0, half.y - half.x));
  return outline;
}

Outline Heart(float width, int points) {
  return Trace(points, [=](float t) {
    const float across = std::sin(t);
    const float up = 13 * std::cos(t) - 4.4f * std::cos(2 * t) - 2 * std::cos(3 * t) - 0.5f * std::cos(4 * t);
    // At its widest `across` is 1 and x is 16 units, so dividing by 32 gives the full `width`. The
    // minus sign makes the outline run counter-clockwise from the top.
    return vec2(-across * (2.5f + 13.5f * across * across), up + 2) * (width / 32);
  });
}

Outline Star(float radius, int rays, float waist) {
  return Trace(2 * rays, [=](float angle) {
    // At the sampled angles the cosine is in turn 1 and -1, giving tips and waists by turns. The
    // quarter turn puts the first tip at the top.
    return OnCircle(angle + kPi / 2) * radius * (std::cos(angle * rays) > 0 ? 1 : waist);
  });
}

Outline Scalloped(float radius, int lobes, float depth) {
  return Trace(5 * lobes, [=](float angle) {
    // The sine is 0 between lobes and 1 in the middle of one, so the edge runs from `radius` -
    // `depth` out to `radius`.
    return OnCircle(angle + kPi / 2) * (radius + depth * (std::abs(std::sin(angle * lobes / 2)) - 1));
  });
}

Mesh Piping(const Outline& outline, float radius, bool closed, int sides) {
  const int count = static_cast<int>(outline.size());
  const int steps = closed ? count : count - 1;
  const auto at = [&](int i) { return outline[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  return Grid(sides, steps, [&](float u, float v) {
    const int i = static_cast<int>(std::lround(v * steps));
    // At the ends of an open outline a neighbour is the point itself. Its zero direction is passed
    // on, as normalizing it would give NaN, and the one real edge then decides.
    const auto direction = [](vec2 way) { return way == vec2(0) ? way : glm::normalize(way); };
    const vec2 along = glm::normalize(direction(at(i + 1) - at(i)) + direction(at(i) - at(i - 1)));
    const vec2 around = OnCircle(glm::fract(u) * kTau) * radius;
    return vec3(at(i) + vec2(-along.y, along.x) * around.x, around.y);
  });
}

Mesh Panel(const Outline& outline) {
  const int count = static_cast<int>(outline.size());
  // A fan: at v = 0 every column is at the origin, and the modulo closes the last column on the
  // first.
  return Grid(count, 1, [&](float u, float v) { return vec3(outline[std::lround(u * count) % count] * v, 0); });
}

}  // namespace art
