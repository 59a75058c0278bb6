#include "art/anatomy/shaping.h"
#include "art/make_up/designs.h"

// Liners are white, for their looks to tint. They are drawn on the shut lid, and are thick at the outer corner so that
// the wing still joins the line when the lid has risen. The pen only moves along its line, a little above the lashes
// out to the tip of the wing, and paints a few millimetres about it: a liner keeps within that band, or finishing the
// step would add what the pen never drew.

namespace art {
namespace {

/// How far a point is inside a band that lies on the wing line and is `thickness` high, by x, between its two tips.
float InsideBand(const EyePoint& p, const Profile& thickness, float offset = 0) {
  const float height = thickness(p.mm.x), above = p.above - offset;
  return std::min({above + .15f, height - above, 2 * height - .3f});
}

float InsideWing(const EyePoint& p) {
  static const Profile thickness({{14.5f, 0}, {20, 1.6f}, {34, 2.7f}, {50, 3.9f}, {60, 5.4f}, {65, 4.7f}, {72.5f, 0}});
  return InsideBand(p, thickness);
}

/// A fine wing, which leaves room in the band for something beside it.
float InsideFineWing(const EyePoint& p) {
  static const Profile thickness({{14.5f, 0}, {20, 1.1f}, {34, 1.7f}, {50, 2.2f}, {60, 2.9f}, {65, 2.5f}, {72.5f, 0}});
  return InsideBand(p, thickness);
}

float InsideLowerLine(const EyePoint& p, float weight) {
  const float width = weight * Smoothstep(.1f, .85f, p.along) * Smoothstep(1.14f, .98f, p.along);
  return std::min({-p.above + .1f, p.above + width + .3f, 2 * width - .3f});
}

Color Ink(float inside) { return {vec3(1), Crisp(inside)}; }

Color Wing(vec2 mm) { return Ink(InsideWing(EyePoint(mm))); }

Color Cat(vec2 mm) {
  static const Profile thickness({{11.5f, 0}, {17, 2}, {32, 3.4f}, {48, 4.8f}, {59, 6.2f}, {65, 5.4f}, {72.5f, 0}});
  const EyePoint p(mm);
  return Ink(std::max(InsideBand(p, thickness), InsideLowerLine(p, 1.7f)));
}

/// A second, finer flick rides above the wing.
Color DoubleWing(vec2 mm) {
  static const Profile flick({{40, 0}, {50, .7f}, {62, 1.5f}, {67, 1.2f}, {73, 0}});
  const EyePoint p(mm);
  return Ink(std::max(InsideFineWing(p), InsideBand(p, flick, 3.5f)));
}

/// The line stands a little off the lashes, with bare skin between.
Color Floating(vec2 mm) {
  static const Profile thickness({{19, 0}, {24, 1.1f}, {40, 1.5f}, {56, 2}, {64, 2.3f}, {68, 2}, {73, 0}});
  const EyePoint p(mm);
  return Ink(InsideBand(p, thickness, 1.8f));
}

/// A heart caps the tip of a fine wing, and a small one sits over the lashes.
Color Hearts(vec2 mm) {
  const EyePoint p(mm);
  const auto heart = [&](float x, float above, float radius) {
    return InsideHeart(p.mm - vec2(x, WingLine(x) + above), radius);
  };
  return Ink(std::max({InsideFineWing(p), heart(69.5f, 1.6f, 3), heart(60, 4.4f, 1.4f)}));
}

Color Gilded(vec2 mm) {
  const EyePoint p(mm);
  const float inside =
      std::max({InsideFineWing(p) + .35f * Smoothstep(0, 2, p.above) * Smoothstep(.55f, .4f, std::abs(p.along - .55f)),
                InsideTwinkle(p.mm - vec2(65.5f, WingLine(65.5f) + 4), 2.6f),
                InsideTwinkle(p.mm - vec2(57.5f, WingLine(57.5f) + 4.4f), 1.5f)});
  const float metal = .66f + .24f * Smoothstep(0, .9f, inside) + .08f * Noise(vec3(mm * 1.5f, 0));
  return {vec3(metal + .3f * Specks(mm, .35f, .5f)), Crisp(inside)};
}

}  // namespace

std::vector<Design> Eyeliners() {
  return {
      {"wing", Wing, {{"classic", Hex(0x1A1018)}, {"snow", Hex(0xFFFFFF)}}},
      {"cat", Cat, {{"plum", Hex(0x561470)}}},
      {"double", DoubleWing, {{"cobalt", Hex(0x1C50F0)}}},
      {"floating", Floating, {{"teal", Hex(0x00B8AC)}}},
      {"hearts", Hearts, {{"pink", Hex(0xFF2C88)}}},
      {"gilded", Gilded, {{"gold", Hex(0xFFCC38)}}},
  };
}

}  // namespace art
