/*
 * Builds the brows as two thin strips that follow the face, and paints the hairs that go on them.
 * The mesh and the picture both turn u into a place on the brow through AlongBrow and share one
 * strip height, so a change to either constant keeps them aligned.
 */
#include "art/client/brows.h"

#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr float kStripHeight = .015f;
constexpr float kOverhang = .07f;  ///< Of the strip beyond the brow's head and tail.
constexpr float kAboveSkin = .0006f;

float AlongBrow(float u) { return mix(-kOverhang, 1 + kOverhang, u); }

Mesh Strips(const std::function<vec3(const SkinSpot&)>& movement) {
  Mesh both;
  for (const Side side : kSides) {
    Mesh strip = Grid(20, 5, [&](float u, float v) {
      const vec2 chart = (BrowLine(AlongBrow(u)) + vec2(0, (.5f - v) * kStripHeight)) * vec2(Outward(side), 1);
      return AtEase({chart}) + movement({chart}) + FaceNormal(chart) * kAboveSkin;
    });
    // Mirroring turns the faces of the right strip inside out, so they are flipped back.
    both.Append(side == Side::Left ? strip : strip.Flip());
  }
  return both;
}

}  // namespace

Mesh BrowsMesh() {
  Mesh brows = Strips([](const SkinSpot&) { return vec3(0); });
  for (const Shape shape : kBrowShapes) {
    // The same grid is built again with the movement added, so each vertex matches its counterpart
    // at rest.
    brows.AddMorph(NameOf(shape), Strips([&](const SkinSpot& spot) { return Movement(spot, shape); }));
  }
  return brows;
}

Image PaintBrow(const BrowStyle& style) {
  const Profile fullness({{-.1f, .8f}, {.1f, 1}, {.4f, .93f}, {.63f, .8f}, {.85f, .4f}, {1, .03f}});
  return Image(512, 128).Fill(
      [&](vec2 uv) {
        const float along = AlongBrow(uv.x);
        // Taking .4 off the bell makes a higher arch lift the peak and lower the ends.
        const float above = (.5f - uv.y) * kStripHeight / kMm - style.arch * (Bell(along - .64f, .3f) - .4f);
        const float half = style.thickness / 2 * fullness(along);
        // Hairs stand up at the head of the brow and lie ever flatter toward its tail.
        const float across = 30 * std::log(.16f + std::max(along, -.1f)) * .42f - above * .8f;
        const float hairs = Noise({across * 3.2f, above * .35f + along * 3, 0}, 2);
        const float body = Smoothstep(.45f, -.55f, std::abs(above) - half + .45f * hairs * Smoothstep(-2, 2, above));
        const float density = Smoothstep(-.05f, .24f, along + .09f * hairs) * Smoothstep(1.01f, .93f, along);
        return Color(vec3(.86f - .2f * hairs), body * density * Saturate(.9f + .2f * hairs));
      },
      2);
}

}  // namespace art
