/*
 * Renders a square of the chart as an icon, either as a tile with skin, make-up and lashes or as
 * the bare pattern. The views agree on size and mapping, so their images can be stacked.
 */
#include "art/make_up/swatches.h"

#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr int kSize = 192;
constexpr int kSamples = 2;
constexpr float kCornerShare = .2f;
constexpr Color kSkinLight = Hex(0xF6CDB0);
constexpr Color kSkinDeep = Hex(0xE2A888);
constexpr Color kHair = Hex(0x3A2228);

// Flips y, as images run downward and the chart upward. The view {{43, 4}, 68} starts at (9, 38)
// in its top left corner.
vec2 PointOf(const View& view, vec2 uv) { return view.centre + (uv - .5f) * vec2(1, -1) * view.side; }

float OnLashes(const EyePoint& p) {
  constexpr float kLashes = 11;
  const float below = -p.above;
  // Taking off .1 makes the edge negative past the corners, so the line vanishes there.
  const float edge = std::min(.9f * Smoothstep(-.06f, .2f, p.along) * Smoothstep(1.06f, .9f, p.along) - .1f, 1.f);
  const float line = Crisp(1.5f * edge - std::abs(below + .1f));
  if (below < 0) return line;
  // Bends the count of lashes with the distance below the lid, so that they fan out to both sides
  // of .25.
  const float root = (p.along - (below + .07f * below * below) * .017f * (p.along - .25f)) * kLashes;
  const float lash = std::round(root), length = 3 + 5 * Smoothstep(0, 8, lash);
  // Draws lashes 2 to 10, which leaves the inner corner bare.
  if (lash < 2 || lash >= kLashes) return line;
  return std::max(line, Crisp(.9f * (1 - below / length) - 4.4f * std::abs(root - lash)));
}

}  // namespace

Image Swatch(const Pattern& pattern, Color tint, const View& view) {
  const auto paint = [&](vec2 uv) {
    const vec2 mm = PointOf(view, uv);
    Color color = mix(kSkinLight, kSkinDeep, Smoothstep(.1f, 1.1f, glm::distance(uv, vec2(.42f, .35f))));
    Glaze(color, pattern(mm) * tint, 1);
    // After the make-up, so that the lashes lie over it.
    Glaze(color, kHair, OnLashes(EyePoint(mm)));
    const float corner = glm::length(glm::max(glm::abs(uv - .5f) - (.5f - kCornerShare), 0.f));
    // Fades the rounded edge over one pixel.
    return Color(vec3(color), Saturate((kCornerShare - corner) * kSize));
  };
  return Image(kSize, kSize).Fill(paint, kSamples);
}

Image Layer(const Pattern& pattern, const View& view) {
  return Image(kSize, kSize).Fill([&](vec2 uv) { return pattern(PointOf(view, uv)); }, kSamples);
}

Image Stencil(const Pattern& pattern, const View& view) {
  return Layer([&](vec2 mm) { return Color(vec3(1), pattern(mm).a); }, view);
}

}  // namespace art
