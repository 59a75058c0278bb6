#include "art/anatomy/shaping.h"
#include "art/make_up/designs.h"

// Liners are white, for their looks to tint. They are drawn on the shut lid, and are thick at the outer corner so that
// the wing still joins the line when the lid has risen.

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

float InsideLowerLine(const EyePoint& p, float weight) {
  const float width = weight * Smoothstep(.1f, .85f, p.along) * Smoothstep(1.14f, .98f, p.along);
  return std::min({-p.above + .1f, p.above + width + .3f, 2 * width - .3f});
}

Color Ink(float inside) { return {vec3(1), Crisp(inside)}; }

Color Wing(vec2 mm) { return Ink(InsideWing(EyePoint(mm))); }

Color Cat(vec2 mm) {
  static const Profile thickness({{11.5f, 0}, {17, 2}, {32, 3.8f}, {48, 5.8f}, {59, 8}, {65, 7.2f}, {75, 0}});
  const EyePoint p(mm);
  return Ink(std::max(InsideBand(p, thickness), InsideLowerLine(p, 1.7f)));
}

Color DoubleWing(vec2 mm) {
  static const Profile flick({{40, 0}, {50, .9f}, {62, 2.1f}, {67, 1.7f}, {73, 0}});
  const EyePoint p(mm);
  return Ink(std::max(InsideWing(p), InsideBand(p, flick, -3.4f - .22f * std::max(p.mm.x - 60, 0.f))));
}

/// A second line floats from the tip of the wing back over the crease.
Color Floating(vec2 mm) {
  static const Profile arc({{22, 11.5f}, {32, 17.6f}, {44, 19.6f}, {57, 17.6f}, {66, 13.4f}, {72, 9}});
  const EyePoint p(mm);
  const float width = 1.05f * Smoothstep(20, 44, p.mm.x);
  return Ink(std::max(InsideWing(p), std::min({width - std::abs(p.mm.y - arc(p.mm.x)), p.above, 4 * width - .3f})));
}

Color Hearts(vec2 mm) {
  const EyePoint p(mm);
  return Ink(std::max(
      {InsideWing(p), InsideHeart(p.mm - vec2(63.5f, -14.5f), 2.9f), InsideHeart(p.mm - vec2(57.5f, -19.5f), 1.7f)}));
}

Color Gilded(vec2 mm) {
  const EyePoint p(mm);
  const float inside =
      std::max({InsideWing(p) + .35f * Smoothstep(0, 2, p.above) * Smoothstep(.55f, .4f, std::abs(p.along - .55f)),
                InsideTwinkle(p.mm - vec2(66, 15), 4), InsideTwinkle(p.mm - vec2(60.5f, 18.5f), 2.2f)});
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
