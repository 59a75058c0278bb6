/*
 * Draws a look's three store pictures: couch and showpiece photographed from their models, and a
 * flat swatch of its walls and floor. PictureOf stands a prop in a scratch node and edits the
 * meshes there before the photograph; Swatch works out a colour for each point instead. Both
 * finish in Sticker with one size and border, so that the pictures match.
 */
#include "art/salon/store_pictures.h"

#include <fmt/core.h>

#include "art/kit/photograph.h"

namespace art {
namespace {

constexpr int kPictureSize = 256;
constexpr float kBorder = 6;

Image PictureOf(const Prop& prop, vec3 turn) {
  // The turn about y applies first and the tip about x second, so the slant stays the same
  // whichever way the prop faces. `turn.z` is not used.
  Node subject{"Subject", {.rotation = Euler({turn.x, 0, 0}) * Euler({0, turn.y, 0})}};
  prop.AddTo(subject);
  // Shadows and haloes have nothing to fall on, and cords no ceiling to reach.
  std::erase_if(subject.primitives, [](const Primitive& primitive) { return primitive.material.blend; });
  for (Primitive& primitive : subject.primitives) {
    for (Vertex& vertex : primitive.mesh.vertices) vertex.position.y = std::min(vertex.position.y, kStillLifeHeight);
  }
  return Sticker(Photograph(subject, kPictureSize), kBorder);
}

/// The wallpaper, the woodwork and the floor with its rug, on a tile with round corners.
Image Swatch(const ShellStyle& style) {
  constexpr float kHalfSide = 0.44f, kCorner = 0.12f;
  // From the picture's top.
  constexpr float kRail = 0.47f, kRailHeight = 0.025f, kSkirting = 0.62f, kFloor = 0.66f, kHorizon = 0.1f;
  constexpr float kWallRepeats = 1.6f;
  constexpr vec2 kRugCentre{0.5f, 0.81f}, kRugRadii{0.27f, 0.09f};
  constexpr float kRingWidth = 0.15f;
  const auto tiled = [](const Pattern& pattern, vec2 uv) {
    return pattern.draw(glm::fract(uv), pattern.ground, pattern.figure);
  };
  const auto room = [&](vec2 uv) {
    if (uv.y > kFloor) {
      // 1 at the rug's centre, 0 at its edge, negative outside. At 0.4 the ring is 0.4 / 0.15, so
      // index 2, which a rug of two colours caps at 1.
      const float inward = 1 - glm::length((uv - kRugCentre) / kRugRadii);
      if (inward > 0 && !style.rug.empty())
        return style.rug[std::min<size_t>(inward / kRingWidth, style.rug.size() - 1)];
      // Dividing by the distance below the horizon makes the pattern grow towards the picture's
      // bottom, as a floor does in perspective.
      return tiled(style.floor, vec2(uv.x - 0.5f, 1.2f) / (uv.y - kHorizon));
    }
    if (uv.y > kSkirting) return kPorcelain.color;
    if (uv.y < kRail || style.wainscot == Wainscot::None) return tiled(style.wall, uv * kWallRepeats);
    if (uv.y < kRail + kRailHeight) return style.trim.color;
    const float boards = style.wainscot == Wainscot::Boards ? 14 : 4;
    // The limit scales with the count, so a groove is 0.012 of the picture wide for 14 boards and
    // for 4.
    return Shade(style.woodwork, glm::fract(uv.x * boards) < 0.012f * boards ? 0.88f : 1);
  };
  const auto tile = [&](vec2 uv) {
    const float outside = glm::length(glm::max(glm::abs(uv - 0.5f) - (kHalfSide - kCorner), 0.0f)) - kCorner;
    return Color(vec3(room(uv)), outside < 0 ? 1 : 0);
  };
  return Sticker(Image(kPictureSize, kPictureSize).Fill(tile, 3), kBorder);
}

}  // namespace

void WriteStorePictures(const std::filesystem::path& assets, const Room& room, int look) {
  const auto write = [&](const char* category, const Image& picture) {
    picture.WritePng(assets / fmt::format("pictures/store/{}_{}_{}.png", room.name, category, look));
  };
  write("couch", PictureOf(room.couch(look).BakeOcclusion(), {-14, 16, 0}));
  write("decor", PictureOf(room.showpiece(look), {-10, 0, 0}));
  write("walls", Swatch(room.shells[look]));
}

}  // namespace art
