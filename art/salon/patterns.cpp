#include "art/salon/patterns.h"

namespace art {
namespace {

/// 1 where `distance` is below `limit`, with a slightly soft edge.
float Within(float distance, float limit) { return Smoothstep(limit + 0.008f, limit - 0.008f, distance); }

/// The offset from the middle of the nearest cell of a grid in which every other row is shifted by half a cell.
vec2 InStaggeredCell(vec2 uv, float cells) {
  const vec2 p = uv * cells;
  return glm::fract(p + vec2(0.5f * std::floor(p.y), 0)) - 0.5f;
}

/// The distance from `x` to the nearest whole number.
float ToJoint(float x) { return std::abs(x - std::round(x)); }

/// `p.x` runs across the boards and `p.y` along them, both counted in boards.
Color Wood(vec2 p, int board, Color light, Color dark) {
  const float grain = Noise({p.x * 9, glm::fract(p.y) * 2, board * 7}, 2);
  const float joint = std::max(Within(ToJoint(p.x), 0.018f), Smoothstep(0.006f, 0, ToJoint(p.y)));
  return mix(light, dark, Saturate(0.5f * Hash(board) + 0.15f * grain + 0.7f * joint));
}

}  // namespace

Color Stripes(vec2 uv, Color ground, Color figure) { return mix(ground, figure, Within(ToJoint(uv.x * 4), 0.25f)); }

Color Dots(vec2 uv, Color ground, Color figure) {
  return mix(ground, figure, Within(glm::length(InStaggeredCell(uv, 4)), 0.11f));
}

Color Fans(vec2 uv, Color ground, Color figure) {
  const vec2 p = uv * vec2(3, 6);
  // A point lies in the fan that stands on the row line below it, or else in one that stands a row higher.
  const auto fromFoot = [&](float row) { return vec2(glm::fract(p.x + row / 2) - 0.5f, (row - p.y) / 2); };
  vec2 offset = fromFoot(std::ceil(p.y));
  if (glm::length(offset) > 0.5f) offset = fromFoot(std::floor(p.y));
  const float radius = glm::length(offset);
  const float rings = std::max(Within(0.5f - radius, 0.03f), 0.45f * Within(std::abs(radius - 0.36f), 0.008f));
  return mix(ground, figure, std::max(rings, 0.25f * Smoothstep(-0.3f, 0.5f, offset.y)));
}

Color Trellis(vec2 uv, Color ground, Color figure) {
  const vec2 toLine(ToJoint(uv.x * 3 + uv.y * 2), ToJoint(uv.x * 3 - uv.y * 2));
  const float lines = std::max(Within(std::min(toLine.x, toLine.y), 0.014f), Within(glm::length(toLine), 0.075f));
  return mix(mix(ground, kWhite, 0.5f * toLine.x * toLine.y), figure, lines);
}

Color Sprigs(vec2 uv, Color ground, Color figure) {
  vec2 p = InStaggeredCell(uv, 2);
  p.x = std::abs(p.x + (uv.y < 0.5f ? 0.3f : -0.3f) * p.y);
  float cover = Within(p.x, 0.008f) * Within(std::abs(p.y - 0.05f), 0.3f);
  for (const vec3 leaf :
       {vec3(0.1f, 0.14f, -0.6f), vec3(0.09f, -0.02f, -0.7f), vec3(0.07f, -0.16f, -0.85f), vec3(0, -0.3f, -kPi / 2)}) {
    const vec2 along = OnCircle(leaf.z), offset = p - vec2(leaf);
    const vec2 local(glm::dot(offset, along), std::abs(offset.x * along.y - offset.y * along.x));
    cover = std::max(cover, Within(glm::length(local + vec2(0, 0.11f)), 0.155f));
  }
  return mix(ground, figure, cover);
}

Color Sparkles(vec2 uv, Color ground, Color figure) {
  const vec2 p = glm::abs(InStaggeredCell(uv, 2));
  const float star = Within(std::sqrt(p.x * 1.3f) + std::sqrt(p.y), 0.42f);
  return mix(ground, figure, std::max(star, Within(glm::distance(p, vec2(0.5f, 0)), 0.02f)));
}

Color Planks(vec2 uv, Color ground, Color figure) {
  constexpr float kBoards = 6;
  const int board = static_cast<int>(uv.y * kBoards);
  return Wood({uv.y * kBoards, uv.x + Hash(board, 1)}, board, ground, figure);
}

Color Chevrons(vec2 uv, Color ground, Color figure) {
  constexpr int kBoards = 6;
  const vec2 p((uv.y + ToJoint(uv.x * 2) * 0.5f) * kBoards, uv.x * 4);
  const int board = static_cast<int>(p.x) % kBoards + kBoards * static_cast<int>(p.y);
  return Wood({glm::fract(p.x), p.y}, board, ground, figure);
}

Color Checks(vec2 uv, Color ground, Color figure) {
  const vec2 p = vec2(uv.x + uv.y, uv.x - uv.y) * 2.0f;
  return mix(ground, figure, Smoothstep(-0.02f, 0.02f, std::sin(p.x * kPi) * std::sin(p.y * kPi)));
}

Color Marble(vec2 uv, Color ground, Color figure) {
  const vec2 p = uv * 2.0f, toJoint(ToJoint(p.x), ToJoint(p.y));
  const float vein = Bell(Noise({p.x + p.y * 1.5f, p.x * 0.7f, 5 * std::floor(p.x) + 17 * std::floor(p.y)}, 4), 0.07f);
  const float inlay = std::max(Within(std::min(toJoint.x, toJoint.y), 0.008f), Within(toJoint.x + toJoint.y, 0.12f));
  return mix(mix(ground, mix(Shade(ground, 0.8f), figure, 0.25f), 0.35f * vein), figure, inlay);
}

}  // namespace art
