/*
 * Irises are built here as data: two colours, for some a pupil size, and for some a print laid
 * over them. A figure gives a rough distance to its outline, which Emblem and Wreath pass through
 * Ink to make a print, while Band and Stardust work straight from the place on the iris. AllEyes
 * puts the natural colours first and the lenses after them. EyeIcon goes the other way and cuts
 * the iris out of a finished eye texture.
 */
#include "art/client/eyes.h"

#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

using Print = std::function<Color(vec2)>;
/// Negative inside the figure, for one of about unit size.
using Figure = float (*)(vec2);

constexpr Color kInk = Hex(0x140A14);

// The edge is soft by .02 to either side: full alpha from -.02 inward, half on the outline, none
// from .02 outward. The distance has to be in the print's units for this width to hold.
Color Ink(Color color, float distance) { return {vec3(color), color.a * Smoothstep(.02f, -.02f, distance)}; }

// Measured from the y axis toward positive x, so that 0 is straight up; hence x comes first in
// atan2.
float Bearing(vec2 p) { return std::atan2(p.x, p.y); }

/// The point turned into the topmost of `count` equal sectors.
vec2 InSector(vec2 p, int count) {
  // The remainder lies within half a sector of zero, so the sector is centred on the y axis. With
  // five sectors of 72 degrees, a bearing of 100 becomes 28.
  const vec2 turned = OnCircle(std::remainder(Bearing(p), kTau / count));
  return vec2(turned.y, turned.x) * glm::length(p);
}

// A circle of radius .92 whose height is bent by the root of x. The notch lies at y = .5 on the
// axis, the lobes reach .83 at x = .5, and the tip is at -1.1.
float HeartFigure(vec2 p) {
  return glm::length(vec2(p.x, 1.15f * p.y + .35f - .75f * std::sqrt(std::abs(p.x)))) - .92f;
}

float StarFigure(vec2 p) {
  // One straight edge, folded five times, makes the star: it starts from the tip at radius 1 and
  // meets its neighbour in a notch at about .52.
  const vec2 ray = InSector(p, 5);
  return .88f * std::abs(ray.x) + .47f * (ray.y - 1);
}

float SparkleFigure(vec2 p) { return std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) - 1; }

float PetalFigure(vec2 p) { return glm::length(p * vec2(1.7f, 1)) - 1; }

// The overlap of two circles of radius 1.88 set 1.6 off the axis, which leaves a lens .28 wide and
// .99 high to each side of the centre.
float SlitFigure(vec2 p) { return glm::length(vec2(std::abs(p.x) + 1.6f, p.y)) - 1.88f; }

float MoonFigure(vec2 p) { return std::max(glm::length(p) - 1, .9f - glm::distance(p, {-.25f, .25f})); }

float SnowflakeFigure(vec2 p) {
  const vec2 ray = InSector(p, 6);
  // Twigs repeat every .3 along the arm and slant at 45 degrees because x is taken from y; the .7
  // turns that slanted offset back into a distance. They end at x = .19.
  const float x = std::abs(ray.x), twigs = std::abs(std::remainder(ray.y - x - .02f, .3f)) * .7f;
  return std::max({std::min(x, std::max(twigs, x - .19f)) - .035f, glm::length(p) - 1, .45f - glm::length(p)});
}

Print Emblem(Figure figure, float size, Color color) {
  // Dividing by the size scales the figure, and multiplying the result by it restores the
  // distance, so small and large emblems get equally soft edges.
  return [=](vec2 p) { return Ink(color, figure(p / size) * size); };
}

/// Figures in a ring round the pupil.
Print Wreath(Figure figure, int count, float size, Color color) {
  // Each sector is turned upright before the figure is placed, so the figures point outward. A
  // petal of size .23 covers radii .41 to .87, just clear of a pupil of .36.
  return [=](vec2 p) { return Ink(color, figure((InSector(p, count) - vec2(0, .64f)) / size) * size); };
}

/// A band over the body of the iris, coloured by bearing.
Print Band(std::function<vec3(float bearing, float radius)> color) {
  return [=](vec2 p) {
    const float r = glm::length(p);
    return Color(color(Bearing(p), r), .8f * Smoothstep(.4f, .5f, r) * Smoothstep(.95f, .8f, r));
  };
}

vec3 Rainbow(float bearing, float) { return .62f + .42f * glm::cos(bearing + vec3(0, kTau / 3, -kTau / 3)); }

vec3 CandySwirl(float bearing, float radius) {
  // The factor of the bearing must be a whole number, or the stripes would not meet where the
  // bearing jumps from half a turn to minus half a turn. The radius term winds them into a spiral.
  return mix(vec3(kRose), vec3(1), Smoothstep(-.2f, .2f, std::sin(7 * bearing + 11 * radius)));
}

Color Stardust(vec2 p) {
  const vec3 nebula = mix(vec3(Hex(0x38C8F8)), vec3(Hex(0xF858D0)), Smoothstep(-.3f, .3f, Noise(vec3(p * 1.8f, 1))));
  // Floor, not truncation, keeps the cells on both sides of zero apart: -.5 falls in cell -1, not
  // in cell 0. A point looks at the star of its own cell alone, so stars are set in from the
  // cell's edges.
  const glm::ivec2 cell = glm::floor(p * 5.f);
  const vec2 star = vec2(cell) + .3f + .4f * vec2(Hash(cell.x, cell.y, 1), Hash(cell.x, cell.y, 2));
  const float r = glm::length(p);
  const float stars =
      Bell(glm::distance(p * 5.f, star), .06f + .13f * Hash(cell.x, cell.y)) * Smoothstep(.34f, .42f, r);
  return {mix(nebula, vec3(1), stars), std::max(stars, .55f * Bell(r - .64f, .2f)) * Smoothstep(.95f, .85f, r)};
}

}  // namespace

std::vector<std::pair<std::string, Iris>> AllEyes() {
  // For lenses whose emblem takes the pupil's place.
  constexpr float kNoPupil = -1;
  const Iris lenses[] = {{Hex(0x10A8C0), Hex(0x80F0E8)},
                         {Hex(0x7040C8), Hex(0xD0A0F8)},
                         {Hex(0xD83C84), Hex(0xFFA8C8)},
                         {Hex(0x089048), Hex(0x50E898)},
                         {Hex(0xD08C10), Hex(0xFFE060)},
                         {Hex(0x1838B8), Hex(0x5090FF)},
                         {Hex(0xB01428), Hex(0xFF6850)},
                         {Hex(0x98B8D8), Hex(0xE8F8FF)},
                         {Hex(0x9030A0), Hex(0xFFA030)},
                         {Hex(0x2060D0), Hex(0xF0D850)},
                         {Hex(0xF070A8), Hex(0xFFC0D8), kNoPupil, Emblem(HeartFigure, .56f, Hex(0xA80838))},
                         {Hex(0x2848C0), Hex(0x70A8FF), .2f, Emblem(StarFigure, .72f, Hex(0xFFE058))},
                         {Hex(0x78A818), Hex(0xF0E040), kNoPupil, Emblem(SlitFigure, .82f, kInk)},
                         {Hex(0x605090), Hex(0xC0C0E0), .4f, Band(Rainbow)},
                         {Hex(0x281868), Hex(0x5830A8), .36f, Stardust},
                         {Hex(0x28A078), Hex(0x88E0A8), .36f, Wreath(PetalFigure, 10, .23f, kWhite)},
                         {Hex(0x3888D8), Hex(0x78C8F8), .36f, Emblem(SnowflakeFigure, .88f, kWhite)},
                         {Hex(0x8858D8), Hex(0xC8A8FF), .38f, Wreath(HeartFigure, 7, .17f, Hex(0xFFB8DC))},
                         {Hex(0xC83070), Hex(0xFF90B8), .38f, Band(CandySwirl)},
                         {Hex(0x182058), Hex(0x4858B8), .32f, Emblem(MoonFigure, .76f, Hex(0xFFE8A0))},
                         {Hex(0x0C7888), Hex(0x30C8B8), .38f, Wreath(SparkleFigure, 6, .3f, Hex(0xFFF0B0))},
                         {Hex(0xB82808), Hex(0xFF7818), .34f, Wreath(PetalFigure, 14, .17f, Hex(0xFFE048, .9f))}};
  std::vector<std::pair<std::string, Iris>> eyes{
      {"green", {Hex(0x2C8C68), Hex(0x9CCC68)}}, {"blue", {Hex(0x2C70C8), Hex(0x88D0F0)}},
      {"brown", {Hex(0x643418), Hex(0xB06C2C)}}, {"hazel", {Hex(0x6C7038), Hex(0xCC9038)}},
      {"grey", {Hex(0x64788C), Hex(0xB4C4CC)}},  {"amber", {Hex(0x944C14), Hex(0xD89430)}},
      {"dark", {Hex(0x381C14), Hex(0x784428)}}};
  // A lens is named by its position in the table, so inserting or reordering entries renames those
  // that follow; the heart is "lens_10".
  for (size_t i = 0; i < std::size(lenses); ++i) eyes.emplace_back("lens_" + std::to_string(i), lenses[i]);
  return eyes;
}

Image EyeIcon(const Image& eye) {
  const float radius = eye.Width() * kIrisRadius / kEyeTextureSpan;
  // The icon has about two pixels to spare round the iris. The one margin serves both axes, so the
  // texture has to be square with the iris in its middle. For a radius of 60.7 the icon is 124
  // pixels wide, clear from 59.7 outward and opaque within 57.7.
  const int size = 2 * static_cast<int>(radius) + 4, margin = (eye.Width() - size) / 2;
  return Image(size, size).Fill([&](vec2 uv) {
    const vec2 pixel = uv * static_cast<float>(size);
    const Color color = eye.At(static_cast<int>(pixel.x) + margin, static_cast<int>(pixel.y) + margin);
    return Color(vec3(color), Smoothstep(radius - 1, radius - 3, glm::length(pixel - size / 2.f)));
  });
}

}  // namespace art
