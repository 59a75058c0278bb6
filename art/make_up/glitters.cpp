/*
 * Paints loose glitter, sequins and gems on the face, one point at a time: a pattern takes a point
 * in millimetres and returns a colour whose alpha is cover. Dust, where a pattern has it, goes on
 * before the single pieces, and later pieces cover earlier ones. Scattered layouts come from fixed
 * seeds and are kept in statics, so all texels see the same pieces. Places are given for the left
 * half of the face and mirrored by folding x.
 */
#include "art/anatomy/shaping.h"
#include "art/make_up/designs.h"

namespace art {
namespace {

/// Something stuck on the left half of the face, and mirrored on the right.
struct Sequin {
  vec2 at;
  float radius;
  float turn = 0;  ///< Radians.

  // Folding x before turning mirrors the tilt along with the place. The result is measured along
  // and across the turned axis, so a shape function can assume an upright shape about the origin.
  vec2 Local(vec2 mm) const {
    const vec2 offset = vec2(std::abs(mm.x), mm.y) - at, axis = OnCircle(turn);
    return {glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y};
  }
};

using Inside = float (*)(vec2 point, float radius);

/// The sweep from the cheekbone up round the eye to the temple, for t from 0 to 1.
vec2 Cheekbone(float t) {
  static const Spline<vec2> sweep{{29, -23}, {44, -24.5f}, {58, -19}, {67, -7}, {70, 7}, {66, 19}};
  return sweep(t);
}

/// 1 on the sweep, and fading away from it.
float NearCheekbone(vec2 mm) {
  static const std::vector<vec2> points =
      Spline<vec2>{Cheekbone(.1f), Cheekbone(.35f), Cheekbone(.6f), Cheekbone(.9f)}.Sample(14);
  float near = 0;
  for (const vec2 point : points) near = std::max(near, Spot({std::abs(mm.x), mm.y}, point, {6, 6}));
  return near;
}

/// Up to `count` sequins about the sweep, the largest first, none touching another.
std::vector<Sequin> Strew(int seed, int count, float largest, float smallest, float spread) {
  Random random(seed);
  std::vector<Sequin> sequins;
  // A rejected attempt adds nothing, so the next one tries the same size elsewhere. The cap ends
  // the search on a crowded sweep, and then fewer than `count` come back.
  for (int attempt = 0; attempt < 40 * count && std::ssize(sequins) < count; ++attempt) {
    // The cube makes sizes drop fast: with 8 sequins from 4.6 down to 2, the first gets 4.6 and
    // the fifth 2 + 2.6 * .125 = 2.325.
    const float radius = mix(smallest, largest, std::pow(1 - float(sequins.size()) / count, 3.f));
    // Sequins over half the largest size keep to the part of the sweep from .08 to .62. For the
    // stars these are the first seven.
    const vec2 on = Cheekbone(radius > largest / 2 ? random.Range(.08f, .62f) : random.Range());
    const Sequin sequin{on + vec2(random.InCube()) * vec2(.55f, 1) * spread, radius, random.Range(-.5f, .5f)};
    const auto touches = [&](const Sequin& other) {
      return glm::distance(other.at, sequin.at) < other.radius + radius + .7f;
    };
    if (std::ranges::none_of(sequins, touches)) sequins.push_back(sequin);
  }
  return sequins;
}

/// Foil with a dark rim, which shows it on pale skin, and a bright face, which shows it on dark skin.
void Stick(Color& color, vec2 mm, const Sequin& sequin, Inside shape, Color foil) {
  const vec2 local = sequin.Local(mm);
  // Saves the shape test for far points. A heart's lobes reach about 1.12 radii from its centre,
  // so 1.3 radii and 1 mm leave room for them and for the rim.
  if (glm::length(local) > 1.3f * sequin.radius + 1) return;
  const float inside = shape(local, sequin.radius);
  Glaze(color, Shade(foil, .55f), .7f * Crisp(inside + .22f));
  Glaze(color, mix(foil, kWhite, .75f * Bell((local.y - local.x) / sequin.radius - .35f, .4f)), Crisp(inside));
}

// The three layers differ in seed, speck size and offset, so their grids do not line up. At a
// density of 0 nothing is laid. The point is not folded here, so the specks differ between the two
// cheeks.
void Dust(Color& color, vec2 mm, float density, Color foil) {
  Glaze(color, foil, .2f * density);
  Glaze(color, Shade(foil, .7f), 1.3f * Specks(mm, .42f, .45f * density, 3));
  Glaze(color, foil, 1.6f * Specks(mm + .3f, .55f, .7f * density, 4));
  Glaze(color, kWhite, 1.4f * Specks(mm + .7f, .45f, .3f * density, 5));
}

float InsideDisc(vec2 point, float radius) { return radius - glm::length(point); }

// Corners lie on the x axis at `radius`, and the flat sides at .87 of it above and below: (radius,
// 0) gives 0, and (0, radius) gives -.13 radius.
float InsideHexagon(vec2 point, float radius) {
  const vec2 p = glm::abs(point);
  return .87f * radius - std::max(p.y, .5f * p.y + .87f * p.x);
}

Color GoldDust(vec2 mm) {
  constexpr Color kFoil = Hex(0xFFC83C);
  static const std::vector<Sequin> twinkles = Strew(3, 8, 4.6f, 2, 4);
  const EyePoint p(mm);
  Color color(0);
  // The larger density wins where cheek and lid meet, instead of their sum. The last factor keeps
  // the lid's dust off the lashes, with none lower than 2 mm above their line.
  Dust(color, mm,
       std::max(NearCheekbone(mm), .8f * Spot({p.along, p.above}, {.5f, 12}, {.34f, 8}) * Smoothstep(2, 5, p.above)),
       kFoil);
  // Leaves out the random turn, so the twinkles stand upright.
  for (const Sequin& twinkle : twinkles) Stick(color, mm, {twinkle.at, twinkle.radius}, InsideTwinkle, Hex(0xFFE890));
  return color;
}

Color Stars(vec2 mm) {
  constexpr Color kFoils[] = {Hex(0xDCE8FF), Hex(0x8CC4FF), Hex(0xC4ACFF)};
  static const std::vector<Sequin> stars = Strew(8, 20, 4.6f, 1.3f, 5.5f);
  Color color(0);
  Dust(color, mm, .35f * NearCheekbone(mm), kFoils[0]);
  for (int i = 0; const Sequin& star : stars) Stick(color, mm, star, InsideStar, kFoils[i++ % std::size(kFoils)]);
  return color;
}

Color Hearts(vec2 mm) {
  constexpr Color kFoils[] = {Hex(0xFF4C94), Hex(0xFF9CC8), Hex(0xF42858)};
  constexpr Sequin kHearts[] = {{{52, -24}, 4, -.25f},     {{42, -22}, 2.5f, .3f},     {{60.5f, -17}, 2.6f, -.4f},
                                {{45, -30}, 2, .1f},       {{34, -25.5f}, 1.9f, -.2f}, {{59, -28}, 1.6f, -.3f},
                                {{27, -20.5f}, 1.4f, .3f}, {{66, -10}, 1.6f, -.2f},    {{19, -22}, 1.1f}};
  Color color(0);
  Glaze(color, kFoils[0], .25f * Spot({std::abs(mm.x), mm.y}, {48, -25}, {15, 8}));
  Dust(color, mm, .45f * Spot({std::abs(mm.x), mm.y}, {42, -24}, {24, 6.5f}), kFoils[1]);
  for (int i = 0; const Sequin& heart : kHearts) Stick(color, mm, heart, InsideHeart, kFoils[i++ % std::size(kFoils)]);
  return color;
}

/// Flakes that show every colour, as a prism does.
Color Prism(vec2 mm) {
  static const Spline<Color> hues{Hex(0xFF84D0), Hex(0xB488FF), Hex(0x58D0FF), Hex(0x68F4C0), Hex(0xFFF080)};
  static const std::vector<Sequin> flakes = Strew(5, 70, 2.3f, .6f, 6);
  Color color(0);
  Dust(color, mm, .7f * NearCheekbone(mm), hues(.5f + .7f * Noise(vec3(mm / 6.f, 1))));
  // The hue hangs on the flake's index, so all points of one flake agree on it. A fresh random
  // draw here would change from texel to texel.
  for (int i = 0; const Sequin& flake : flakes) Stick(color, mm, flake, InsideHexagon, hues(Hash(i++)));
  return color;
}

void SetGem(Color& color, vec2 mm, const Sequin& gem, Color stone) {
  constexpr int kFacets = 8;
  // Undoes the mirroring of the offset, so that both cheeks are lit from the same side: for a gem
  // at x = 52, the point -53 gives 1 and then -1.
  const vec2 local = (vec2(std::abs(mm.x), mm.y) - gem.at) * vec2(mm.x < 0 ? -1 : 1, 1);
  if (glm::length(local) > gem.radius + 1.5f) return;
  Glaze(color, Hex(0x502838), .4f * Smoothstep(-.6f, .3f, InsideDisc(local - vec2(.25f, -.4f), gem.radius)));
  Glaze(color, Hex(0xE8B858), Crisp(InsideDisc(local, gem.radius + .25f)));
  // An angle of exactly half a turn gives facet 8, which is lit just as facet 0 is.
  const int facet = static_cast<int>((std::atan2(local.y, local.x) / kTau + .5f) * kFacets);
  const bool onTable = InsideHexagon(local, gem.radius * .5f) > 0;
  // Facets 6 and 7, toward the upper left, are the brightest, at about .57 and .87. Facet 2,
  // opposite, gets about -.27 and is darkened instead of whitened.
  const float light = onTable ? .55f : .3f + .45f * std::cos((facet - 6.5f) * kTau / kFacets) + .3f * (facet % 2 - .5f);
  Glaze(color, light > 0 ? mix(stone, kWhite, light) : Shade(stone, 1 + light),
        Crisp(InsideDisc(local, gem.radius - .1f)));
  Glaze(color, kWhite, Crisp(InsideTwinkle(local - vec2(-.35f, .4f) * gem.radius, gem.radius * .7f)));
}

Color Gems(vec2 mm) {
  constexpr Color kStones[] = {Hex(0x48C8F0), Hex(0xD8E4F8), Hex(0xF468B8), Hex(0xD8E4F8)};
  constexpr int kGems = 11;
  Color color(0);
  for (int i = 0; i < kGems; ++i) {
    const float t = i / (kGems - 1.f);
    SetGem(color, mm, {Cheekbone(.03f + .72f * t), 1.1f + 1.4f * Bell(t - .42f, .32f)},
           kStones[i % std::size(kStones)]);
  }
  // A gem at x = 0 is its own mirror image, so each of these shows once.
  SetGem(color, mm, {{0, 27}, 2.8f}, kStones[2]);
  SetGem(color, mm, {{0, 32.6f}, 1.6f}, kStones[1]);
  SetGem(color, mm, {{0, 21.8f}, 1.3f}, kStones[0]);
  return color;
}

}  // namespace

std::vector<Design> Glitters() {
  return {{"gold", GoldDust}, {"stars", Stars}, {"hearts", Hearts}, {"prism", Prism}, {"gems", Gems}};
}

}  // namespace art
