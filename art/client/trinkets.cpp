/*
 * Builds the things she wears from simple solids, swept tubes and grids, with the colours painted
 * into the vertices. Parts of different colours are painted before they are joined, since Paint
 * colours the whole mesh it is called on. Earrings, glasses and wings are modelled for one side,
 * moved into place and then mirrored, while the shell diadem, halo and tiara set their ornaments
 * along the arc that OnDiadem gives. Bow and Blossom stay at the origin for the caller to place.
 */
#include "art/client/trinkets.h"

#include "art/anatomy/shaping.h"
#include "art/client/hair.h"
#include "art/kit/outlines.h"

namespace art {
namespace {

constexpr vec3 kEarLobe(.079f, -.033f, .001f);

struct Frame {
  vec2 radii;
  float squareness;
  float wing;  ///< How far the upper outer corner is drawn out.
  float wire;
  Color color;
};

constexpr Frame kFrames[kGlassesCount] = {{{.0300f, .0262f}, 2, 0, .0010f, Hex(0xE8B458)},
                                          {{.0295f, .0205f}, 2.4f, .009f, .0019f, Hex(0x7A2448)},
                                          {{.0305f, .0220f}, 3.3f, .002f, .0018f, Hex(0x3A2A30)}};

Mesh GoldStar(float radius) { return Extrude(Star(radius), radius * .3f, radius * .1f, 1).Paint(kGold); }

/// A cut stone that stands on the origin.
Mesh Crystal(float width, float height, Color color) {
  return Lathe({{0, 0}, {width / 2, height * .4f}, {0, height}}, 6).Facet().Paint(color);
}

/// A place on an arc over the front of the head, from her right (-1) to her left (1), with +y pointing off the hair.
Pose OnDiadem(float across, float lift = 17) {
  // The direction swings 52 degrees to the side at `across` = 1 and then tips 24 degrees to the
  // front. The returned rotation leaves out the forward tip and turns only 40 degrees, so
  // ornaments stand upright and fan out less than the scalp does.
  const vec3 direction = Euler({-24, 0, 0}) * Euler({0, 0, -52 * across}) * kUp;
  return {OverScalp(direction, lift), Euler({0, 0, -40 * across})};
}

Mesh DiademBand(Color color) {
  return Sweep([](float t) { return OnDiadem(2.3f * t - 1.15f).position; }, .003f, {.steps = 20, .sides = 5})
      .Paint(color);
}

}  // namespace

Mesh HoopEarrings(float radius) {
  return Torus(radius, .0016f, 36, 4)
      .Turn({90, -35, 0})
      .Move(kEarLobe - kUp * (radius - .002f))
      .Paint(kGold)
      .AddMirrorX();
}

Mesh DropEarrings(Color gem) {
  Mesh earring = Sphere(.0028f, 8).Append(Capsule({}, -kUp * .014f, .0007f, 4)).Paint(kGold);
  return earring.Append(Ellipsoid({.0054f, .0072f, .0054f}, 10).Move(-kUp * .018f).Paint(gem))
      .Move(kEarLobe)
      .AddMirrorX();
}

Mesh StarEarrings() {
  return Capsule({}, -kUp * .02f, .0008f, 4)
      .Paint(kGold)
      .Append(GoldStar(.015f).Move(-kUp * .032f))
      .Move(kEarLobe)
      .AddMirrorX();
}

Mesh ShellDiadem() {
  Mesh rib =
      Sweep(Spline<vec3>{{0, 0, 0}, {0, .8f, 0}}, Spline<float>{.05f, .17f}, {.steps = 2, .sides = 6, .flatten = .6f});
  // The rib's own height is the blend, so this must come before the rib is scaled and turned.
  rib.Paint([](const Vertex& vertex) { return mix(Hex(0xFF9CC8), Hex(0xFFF0F4), vertex.position.y); });
  Mesh shell = Sphere(.17f, 8).Move({0, .1f, -.12f}).Paint(kPearl);
  for (int i = -3; i <= 3; ++i) shell.Append(Mesh(rib).Scale(1 - .025f * i * i).Turn({0, 0, 19.f * i}));
  Mesh diadem;
  // The shells close up as they shrink: they stand at 0, .48 and .88 across, with scales of .046,
  // .036 and .026.
  for (int i = -2; i <= 2; ++i)
    diadem.Append(Mesh(shell).Scale(.046f - .01f * std::abs(i)).Place(OnDiadem(i * .52f - .04f * i * std::abs(i), 23)));
  return diadem;
}

Mesh StarHalo() {
  Mesh halo = DiademBand(kGold);
  for (int i = -3; i <= 3; ++i) {
    // Comparing with 0 also works for negative odd `i`, where the remainder is -1.
    const float height = i % 2 == 0 ? .04f : .02f;
    halo.Append(Capsule({}, kUp * height, .0011f, 4)
                    .Paint(kGold)
                    .Append(GoldStar(.007f + height * .2f).Move(kUp * height))
                    .Place(OnDiadem(i / 3.f)));
  }
  return halo;
}

Mesh CrystalTiara() {
  Mesh tiara = DiademBand(Hex(0xE8F0FF));
  for (int i = -5; i <= 5; ++i) {
    const float height = (i % 2 == 0 ? .066f : .042f) * (1 - .11f * std::abs(i));
    tiara.Append(Crystal(.015f, height, i % 2 == 0 ? Hex(0x84D4FF) : Hex(0xE4C8FF)).Place(OnDiadem(i / 5.f)));
  }
  return tiara;
}

Mesh Crown() {
  constexpr int kPoints = 8;
  // `v` runs from the top edge (0) down to the base (1). The top is .058 high where u * kPoints is
  // whole and .03 halfway between, and the wall flares outward as it rises. Pearls and gems call
  // this again to land on the points.
  const auto wall = [](float u, float v) {
    const float peak = Sq(2 * glm::fract(u * kPoints) - 1), height = (1 - v) * (.03f + .028f * peak);
    const vec2 round = OnCircle(kTau * u - kPi / 2) * (.052f + .3f * height);
    return vec3(round.x, height, round.y);
  };
  Mesh crown = Grid(kPoints * 8, 2, wall).Paint(kGold);
  crown.Append(Mesh(crown).Flip().Paint(Hex(0xC88820))).Append(Torus(.053f, .0055f, 24, 6).Paint(kGold));
  for (int i = 0; i < kPoints; ++i) {
    const float u = float(i) / kPoints;
    crown.Append(Sphere(.0052f, 8).Move(wall(u, 0)).Paint(kPearl));
    crown.Append(Ellipsoid({.0062f, .009f, .0062f}, 6)
                     .Facet()
                     .Move(wall(u, .62f))
                     .Paint(i % 2 == 0 ? Hex(0xE81840) : Hex(0x18B8A0)));
  }
  return crown.Turn({-9, 0, 0}).Move({0, .116f, -.006f});
}

Mesh FairyWings() {
  // At v = 0 the row collapses to one spot, .2 up the wing. At v = 1 it follows the outline, whose
  // height of 0 to 1 then serves as the blend of the two colours.
  Mesh wing = Grid(24, 4, [](float u, float v) {
    const vec2 round = OnCircle(kTau * u);
    return vec3(vec2(round.y * (.2f + .09f * round.x), .5f + .5f * round.x) * v + vec2(0, .2f * (1 - v)), 0);
  });
  wing.Paint([](const Vertex& vertex) {
    return vertex.uv.y == 1 ? kWhite : mix(Hex(0x8CE0FF), Hex(0xF0B4FF), vertex.position.y);
  });
  wing.Append(Mesh(wing).Flip());
  Mesh pair =
      Mesh(wing).Scale(.3f).Turn({0, 0, -38}).Append(Mesh(wing).Scale(.2f).Turn({0, 0, -84}).Move(kForward * .004f));
  return pair.Turn({0, -14, 0}).Move({.02f, -.24f, .095f}).AddMirrorX();
}

Mesh Glasses(int number) {
  // `number` has to be 1 to kGlassesCount, as it picks the entry directly.
  const Frame& frame = kFrames[number - 1];
  const auto rim = [&](float t) {
    const vec2 round = OnCircle(kTau * t);
    // Scales a point of the unit circle so that its powers of `squareness` add up to 1. On the
    // diagonal, 2 reaches .71 of each radius and 3.3 reaches .81, nearer the corner.
    const vec2 shape =
        round / std::pow(std::pow(std::abs(round.x), frame.squareness) + std::pow(std::abs(round.y), frame.squareness),
                         1 / frame.squareness);
    // The remainder wraps the distance from the corner to between -.5 and .5, which keeps the
    // outline smooth where t = 1 meets t = 0.
    const vec2 p = vec2(.0395f, .001f) + shape * frame.radii +
                   vec2(.7f, 1) * frame.wing * Bell(std::remainder(t - .1f, 1.f), .075f);
    return vec3(p, -.0965f + 2.6f * Sq(p.x));
  };
  const auto thickness = [&](float t) {
    return frame.wire * (1 + 90 * frame.wing * Bell(std::remainder(t - .13f, 1.f), .13f));
  };
  Mesh half = Sweep(rim, thickness, {.steps = 48, .sides = 6, .capped = false});
  half.Append(Sweep(Spline<vec3>{{0, .0095f, -.097f}, {.005f, .009f, -.097f}, rim(.46f)}, frame.wire,
                    {.steps = 4, .sides = 6}));
  half.Append(Sweep(Spline<vec3>{rim(.06f), {.08f, .009f, -.062f}, {.084f, .005f, -.02f}, {.082f, -.002f, .016f}},
                    frame.wire, {.steps = 10, .sides = 5}));
  return half.Paint(frame.color).AddMirrorX();
}

Mesh Bow(float size) {
  const Spline<float> loopWidth{.1f, .26f, .4f, .36f};
  Mesh half = Sweep(Spline<vec3>{{0, 0, 0}, {.8f, .14f, 0}}, loopWidth, {.steps = 5, .flatten = .4f});
  half.Append(Sweep(Spline<vec3>{{0, 0, 0}, {.3f, -.5f, -.1f}, {.42f, -1.1f, -.25f}}, Spline<float>{.08f, .2f},
                    {.steps = 4, .sides = 6, .flatten = .25f}));
  // The knot is added after mirroring, so that there is only one, and before scaling, so that it
  // keeps its proportion.
  return half.AddMirrorX().Append(Sphere(.2f, 8).Move({0, 0, -.06f})).Scale(size);
}

Mesh Blossom(float radius, Color petals) {
  constexpr int kPetals = 6;
  constexpr float kFineBlossom = .02f;
  Mesh blossom = Sphere(.2f, 8).Move(kUp * .1f).Paint(kGold);
  Mesh petal =
      Ellipsoid({.3f, .07f, .5f}, radius > kFineBlossom ? 14 : 8)
          .Move(kForward * .52f)
          .Paint([&](const Vertex& vertex) { return mix(kRose, petals, Smoothstep(0, .6f, vertex.position.z)); });
  for (int i = 0; i < kPetals; ++i) blossom.Append(Mesh(petal).Turn({-14, 360.f * i / kPetals, 12}));
  return blossom.Scale(radius);
}

}  // namespace art
