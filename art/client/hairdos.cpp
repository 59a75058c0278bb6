/*
 * Each maker assembles one hairdo: it picks the colours, turns flows into locks, and adds ties,
 * braids and ornaments. MakeHairdo picks the maker by number and finishes every hairdo with a
 * scalp cap. The order of calls decides the symmetry: AddMirrorX doubles what a mesh holds so far,
 * so one-sided pieces go in before it, and pieces that span the head or come in pairs go in after
 * it. Lifts and the radii given to Around are in millimetres, while path points and the radii
 * given to Sweep are in stage units.
 */
#include "art/client/hairdos.h"

#include "art/anatomy/shaping.h"
#include "art/client/hair_flows.h"
#include "art/client/trinkets.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr LockStyle kTied{.count = 28, .steps = 12, .height = 2.4f, .ragged = 0, .point = 0, .stray = 0};

constexpr LockStyle kFringe{.count = 9, .steps = 20, .height = 3, .ragged = .15f, .point = .3f};

// Turns `lined` on for all loose hair, whatever the caller's style says; `style` is a copy, so the
// caller's own stays as it was.
void AddLoose(Hairdo& hair, const LooseCut& cut, LockStyle style) {
  style.lined = true;
  for (const Side side : kSides) hair.strands.Append(Locks(Loose(side, cut), hair.color, style));
}

/// A ring round the hair at `bearing`.
Mesh Tie(vec3 bearing, float lift, float radius, Color color) {
  return Torus(radius, .0055f, 20, 6).Place({OverScalp(bearing, lift), UpTo(bearing)}).Paint(color);
}

// The bearing must have unit length, since it scales the axis. With a radius of 35 the bun stands
// 56 mm out from its base, is widest about 30 mm out and closes to 1 mm at the top.
Mesh Bun(const HairColor& color, vec3 bearing, float radius) {
  const vec3 base = OverScalp(bearing, 2), up = bearing * radius * kMm;
  const Spline<vec3> axis{base, base + up * .3f, base + up * .85f, base + up * 1.42f, base + up * 1.6f};
  const Flow flow = Around(axis, {radius * .5f, radius * .86f, radius, radius * .66f, 1}, .4f);
  return Locks(flow, color, {.count = 10, .steps = 14, .height = 4, .ragged = 0, .point = 0, .stray = 0},
               base + up * .8f);
}

/// A loose wisp that frames the left of the face.
Mesh Tendril(const HairColor& color) {
  const Spline<vec3> path{OverScalp(52, 33, 0),   OverScalp(61, 22, 4),    OverScalp(67, 9, 5),
                          OverScalp(72, -8, 5),   {.079f, -.043f, -.033f}, {.071f, -.073f, -.036f},
                          {.076f, -.102f, -.036f}};
  return Locks(Around(path, {1, 3.5f, 4.5f, 4.2f, 3.5f, 2.5f, .3f}), color,
               {.count = 3, .steps = 24, .height = 1, .ragged = .1f}, path(.4f));
}

/// Three strands plaited along a path, with a loose end.
Mesh Braid(const HairColor& color, const Spline<vec3>& path, float width, float crossings) {
  Mesh braid;
  for (int strand = 0; strand < 3; ++strand) {
    const auto size = [=](float t) { return width * mix(1.f, .55f, t * t); };
    const auto woven = [&](float t) {
      // The strands run a third of a turn apart on a figure of eight. Two strands at 30 and 150
      // degrees have the same x, but their z is .43 and -.43, so one passes in front of the other
      // instead of through it. The swing follows the stage's x and z, not the path, so it suits
      // paths that run mostly downward.
      const float phase = kTau * (t * crossings + strand / 3.f);
      return path(t) + vec3(std::sin(phase), 0, .5f * std::sin(2 * phase)) * size(t) * .62f;
    };
    braid.Append(Strand(Sweep(woven, [&](float t) { return size(t) * .56f; }, {.steps = 40, .sides = 5}), color));
  }
  const vec3 end = path(1);
  const Spline<vec3> tuft{end, end + vec3(.002f, -.02f, -.004f), end + vec3(-.004f, -.055f, -.003f)};
  // The tip colour serves as the root colour too, because this tuft is the far end of the hair.
  return braid.Append(Locks(Around(tuft, {6, 13, 3}), {color.tip, color.tip, color.sheen},
                            {.count = 6, .steps = 6, .height = 2}, tuft(.4f)));
}

Hairdo SideWaves() {
  Hairdo hair{{Hex(0x5A2E1C), Hex(0x9A5630), Hex(0xE8A870)}};
  // A parting toward her right makes her left the fuller side: the first place of the front
  // strands moves from 19 to 2 degrees there, and to 36 on her right.
  AddLoose(hair, {.parting = -17, .length = .28f, .volume = 1.12f, .wave = 8},
           {.count = 20, .steps = 30, .height = 4.5f, .ragged = .09f, .point = .15f});
  return hair;
}

Hairdo Bob() {
  Hairdo hair{{Hex(0x1E1824), Hex(0x2C2234), Hex(0x7C7498)}};
  AddLoose(hair, {.length = .098f, .volume = 1.05f, .flare = -17},
           {.count = 20, .height = 2.4f, .ragged = .02f, .point = .05f, .stray = .2f});
  hair.strands.Append(Locks(StraightFringe(), hair.color,
                            {.count = 60, .steps = 7, .height = 1, .ragged = .04f, .point = .1f, .stray = .8f}));
  return hair;
}

Hairdo Ponytail() {
  Hairdo hair{{Hex(0xD49C58), Hex(0xFFD890), Hex(0xFFF6D8)}};
  const vec3 tie = Bearing(150, 68);
  const Spline<vec3> tail{OverScalp(tie, 0),     OverScalp(tie, 34),   {.062f, .143f, .07f},  {.108f, .085f, .085f},
                          {.122f, -.01f, .075f}, {.108f, -.1f, .075f}, {.125f, -.18f, .085f}, {.11f, -.26f, .09f}};
  hair.strands = Locks(CombedTo(tie, 10), hair.color, kTied);
  hair.strands.Append(Locks(Around(tail, {13, 17, 28, 33, 33, 28, 21, 5}, .25f), hair.color,
                            {.count = 12, .steps = 48, .height = 5}, tail(.4f)));
  // Only the wisp and the fringe are mirrored, inside the call, because there is a single tail,
  // tied left of the middle.
  hair.strands.Append(Tendril(hair.color).Append(Locks(CurtainFringe(), hair.color, kFringe)).AddMirrorX());
  hair.trinkets = Tie(tie, 20, .02f, kRose).Append(HoopEarrings(.014f));
  return hair;
}

Hairdo Afro() {
  constexpr vec3 kCentre(0, .04f, .022f), kRadii(.132f, .122f, .116f);
  constexpr int kCurls = 440;
  Hairdo hair{{Hex(0x24140F), Hex(0x48281A), Hex(0x9A6440)}};
  // Follows a ray from the origin to the wall of an ellipsoid. The origin has to lie inside it,
  // which keeps the term under the root positive and leaves one crossing ahead; straight up, the
  // reach is about .16. The captures are references, so this flow must not outlive the call.
  const Flow cloud = [&](float across, float along) {
    const float azimuth = mix(-180.f, 180.f, across);
    const vec3 root = Bearing(azimuth, Hairline(azimuth) + 1),
               direction = glm::normalize(mix(root, Bearing(180, 55), along));
    const vec3 unit = direction / kRadii, from = kCentre / kRadii;
    const float middle = glm::dot(unit, from) / glm::dot(unit, unit);
    const float reach = middle + std::sqrt(Sq(middle) + (1 - glm::dot(from, from)) / glm::dot(unit, unit));
    // The hair rises from the scalp on a quarter circle and meets the ellipsoid at `along` .22,
    // which rounds the edge; at .05 it is already 63% of the way.
    return mix(OverScalp(direction, 0), direction * reach,
               std::sqrt(Saturate(along * 4.5f) * (2 - Saturate(along * 4.5f))));
  };
  // A shell in the root colour fills the gaps between the curls. Squaring crowds its rows toward
  // the hairline, where the surface rises steeply.
  hair.strands = Grid(36, 12, [&](float u, float v) { return cloud(u, Sq(1 - v)); }).Paint(hair.color.root);
  Random random(4);
  for (int i = 0; i < kCurls; ++i) {
    // Golden ratio steps spread the curls round the head without lining them up. The power crowds
    // them toward the hairline: half of them lie below .22.
    const float across = glm::fract(i * .618034f), along = .004f + .8f * std::pow(float(i) / kCurls, 1.9f);
    const vec3 centre = cloud(across, along), out = glm::normalize(centre - kCentre);
    const quat lie = UpTo(glm::normalize(out + random.InCube() * .6f - kForward * .5f));
    const float start = random.Range(0, kTau),
                radius = random.Range(.0068f, .0098f) * mix(.7f, 1.f, Saturate(along * 25));
    // Keeps one curl in seven at the back. A skipped curl has used its draws for pose and size but
    // not the last one, so changing this test alters all the curls after it.
    if (centre.z > .065f && i % 7 != 0) continue;
    const auto coil = [&](float t) {
      const vec2 round = OnCircle(start + 6.2f * t) * radius;
      return centre + lie * vec3(round.x, .008f * t - .002f, round.y);
    };
    // Only the curls that frame her face are seen from close by.
    const bool framing = along < .13f && centre.z < .02f && centre.y > -.03f;
    Mesh curl = Sweep(coil, Spline<float>{.002f, .0046f, .0044f, .001f},
                      {.steps = framing ? 12 : 5, .sides = framing ? 4 : 3, .capped = false});
    // Leaning the normals outward shades the curls as one round mass rather than as separate
    // tubes.
    for (Vertex& vertex : curl.vertices) vertex.normal = glm::normalize(vertex.normal + out * .6f);
    hair.strands.Append(Strand(curl, hair.color, random.Range(.85f, 1.3f)));
  }
  hair.trinkets = HoopEarrings(.021f);
  return hair;
}

Hairdo SpaceBuns() {
  Hairdo hair{{Hex(0xD8649C), Hex(0xFFA4C8), Hex(0xFFE6F2)}};
  const vec3 tie = Bearing(98, 52);
  hair.strands = Locks(HalfCombedTo(tie, 7), hair.color,
                       {.count = 22, .steps = 10, .height = 2.4f, .ragged = 0, .point = 0, .stray = 0});
  hair.strands.Append(Bun(hair.color, tie, 35)).Append(Tendril(hair.color));
  hair.strands.Append(Locks(CurtainFringe(), hair.color, kFringe)).AddMirrorX();
  hair.trinkets = Tie(tie, 11, .027f, Hex(0x9BE8E0)).AddMirrorX().Append(DropEarrings(Hex(0x9BE8E0)));
  return hair;
}

Hairdo LongStraight() {
  Hairdo hair{{Hex(0xD4B8A4), Hex(0xFFF0DE), Hex(0xFFFFFF)}};
  AddLoose(hair, {.length = .32f, .volume = .92f, .flare = -6},
           {.count = 22, .steps = 26, .height = 2.6f, .ragged = .08f, .stray = .3f});
  return hair;
}

Hairdo TwinBraids() {
  Hairdo hair{{Hex(0xA03C18), Hex(0xE0702C), Hex(0xFFC484)}};
  const vec3 tie = Bearing(118, -22);
  const Spline<vec3> path{
      OverScalp(tie, 0), {.078f, -.08f, .018f}, {.08f, -.135f, -.01f}, {.08f, -.195f, -.04f}, {.076f, -.26f, -.07f}};
  hair.strands = Locks(HalfCombedTo(tie, 15), hair.color,
                       {.count = 24, .steps = 14, .height = 3, .ragged = 0, .point = 0, .stray = 0});
  hair.strands.Append(Braid(hair.color, path, .019f, 3.6f)).AddMirrorX();
  hair.strands.Append(Locks(SweptFringe(), hair.color, kFringe));
  hair.trinkets = Bow(.02f).Move(path(1) - kForward * .011f).Paint(kMint).AddMirrorX();
  return hair;
}

Hairdo TopKnot() {
  Hairdo hair{{Hex(0x2A1812), Hex(0x4A2A1C), Hex(0xA87858)}};
  const vec3 tie = Bearing(180, 80);
  hair.strands = Locks(CombedTo(tie, 12), hair.color, kTied).Append(Bun(hair.color, tie, 41));
  // Flipped rather than doubled, so the fringe sweeps toward her right.
  hair.strands.Append(Locks(SweptFringe(), hair.color, kFringe).MirrorX());
  hair.trinkets = DropEarrings(kPearl);
  for (int i = 0; i < 20; ++i) {
    // Pearls 11.2 mm across sit about 11.3 mm apart on this ring of 36 mm radius, so they almost
    // touch; their number, their size and the ring have to change together.
    const vec2 round = OnCircle(kTau * i / 20) * .036f;
    hair.trinkets.Append(
        Sphere(.0056f, 8).Move(OverScalp(tie, 15) + UpTo(tie) * vec3(round.x, 0, round.y)).Paint(kPearl));
  }
  return hair;
}

Hairdo GlamourCurls() {
  Hairdo hair{{Hex(0x541020), Hex(0x9C2038), Hex(0xF07C80)}};
  AddLoose(hair, {.parting = 20, .length = .14f, .volume = 1.3f, .wave = 8, .wavelength = .075f, .flare = 8},
           {.count = 18, .steps = 34, .height = 5.5f, .ragged = .08f, .point = .16f, .stray = .8f});
  hair.trinkets = Blossom(.026f, Hex(0xFFF4F0)).Place({OverScalp(58, 30, 27), UpTo(Bearing(35, 15))});
  return hair;
}

Hairdo BoxBraids() {
  constexpr int kBraids = 24;
  Hairdo hair{{Hex(0x24161A), Hex(0x6A3A7C), Hex(0x8C7490)}};
  // One generator serves both sides in turn, so the braids on her left and right differ.
  Random random(10);
  for (const Side side : kSides) {
    const Flow flow = Loose(side, {.parting = 10, .length = .3f, .volume = .8f});
    // The sheet and its flipped copy show the root colour between the braids from both sides. They
    // end at .8, short of the braids, which run to at least .88.
    const Mesh behind = Grid(12, 14, [&](float u, float v) { return flow(u, v * .8f); }).Paint(hair.color.root);
    hair.strands.Append(behind).Append(Mesh(behind).Flip());
    for (int i = 0; i < kBraids; ++i) {
      // The power sets the braids closer together near the face: the second lies at .069, where
      // even spacing would put it at .091.
      const float across = mix(.05f, .99f, std::pow(i / (kBraids - 1.f), 1.25f)), length = random.Range(.88f, 1);
      // Odd braids stand 2% further from the origin, so neighbours lie at different depths.
      const auto path = [&](float t) { return flow(across, t * length) * (1 + .02f * (i % 2)); };
      hair.plaits.Append(Strand(Sweep(path, Spline<float>{.0048f, .0062f, .0058f, .0052f, .0034f},
                                      {.steps = i < 5 ? 36 : 18, .sides = 5, .capped = false}),
                                hair.color, random.Range(1, 1.35f)));
      // Four braids on each side get a cuff: 1, 4, 7 and 10. A cuff ends at .902 of its braid at
      // the latest, so it cannot slip past the tip.
      if (i % 3 != 1 || across > .5f) continue;
      const float cuff = random.Range(.55f, .88f);
      const auto band = [&](float t) { return path(cuff + .022f * t); };
      hair.trinkets.Append(
          Sweep(band, Spline<float>{.0058f, .0076f, .0076f, .0058f}, {.steps = 4, .sides = 10, .capped = false})
              .Paint(kGold));
    }
  }
  return hair;
}

Hairdo MermaidWaves() {
  Hairdo hair{{Hex(0x14A0B0), Hex(0x9C78F0), Hex(0xC8FFF8)}};
  AddLoose(hair, {.length = .33f, .volume = 1.15f, .wave = 10, .wavelength = .125f, .flare = 14},
           {.count = 15, .steps = 48, .height = 5, .point = .15f});
  hair.trinkets = ShellDiadem();
  return hair;
}

Hairdo StageTails() {
  Hairdo hair{{Hex(0x2C1440), Hex(0x4C1C64), Hex(0xD878E8)}};
  const vec3 tie = Bearing(105, 44);
  const Spline<vec3> tail{OverScalp(tie, 0),    OverScalp(tie, 30),   {.128f, .07f, .03f},  {.134f, 0, .035f},
                          {.122f, -.08f, .05f}, {.138f, -.16f, .07f}, {.125f, -.25f, .085f}};
  hair.strands = Locks(HalfCombedTo(tie, 7), hair.color,
                       {.count = 16, .steps = 8, .height = 2.4f, .ragged = 0, .point = 0, .stray = 0});
  // The tail's root colour repeats the tip colour of the combed hair, so the two match at the tie.
  hair.strands.Append(Locks(Around(tail, {11, 16, 25, 28, 26, 19, 4}, .3f),
                            {Hex(0x4C1C64), Hex(0xFF38A0), Hex(0xFFB8E8)}, {.count = 8, .steps = 32, .height = 5},
                            tail(.4f)));
  hair.strands.Append(Locks(CurtainFringe(), hair.color, kFringe)).AddMirrorX();
  hair.trinkets = Tie(tie, 18, .018f, kGold).AddMirrorX().Append(StarHalo()).Append(StarEarrings());
  return hair;
}

Hairdo FrostBraid() {
  Hairdo hair{{Hex(0xB8B0EC), Hex(0xF0EEFF), kWhite}};
  const vec3 tie = Bearing(125, -24);
  const Spline<vec3> path{OverScalp(tie, 0),
                          {.074f, -.085f, .02f},
                          {.076f, -.14f, -.014f},
                          {.074f, -.205f, -.048f},
                          {.066f, -.28f, -.078f}};
  hair.strands = Locks(HalfCombedTo(tie, 17), hair.color,
                       {.count = 20, .steps = 14, .height = 3, .ragged = 0, .point = 0, .stray = 0});
  hair.strands.Append(Locks(CurtainFringe(), hair.color, kFringe))
      .AddMirrorX()
      .Append(Braid(hair.color, path, .027f, 3.2f));
  hair.trinkets = CrystalTiara().Append(DropEarrings(Hex(0x84D4FF)));
  for (const float t : {.4f, .6f, .8f, 1.f}) {
    hair.trinkets.Append(
        Blossom(.011f, Hex(0xB8E8FF)).Turn({-80, 0, 0}).Move(path(t) - kForward * (.031f - .014f * t)));
  }
  return hair;
}

Hairdo RoyalCurls() {
  Hairdo hair{{Hex(0x24140F), Hex(0x8C5424), Hex(0xD8A060)}};
  // A length of .15 is not above the limit in LooseStrand, so these guides take three steps of 50
  // mm below the ears.
  AddLoose(hair, {.length = .15f, .volume = 1.25f, .wave = 7, .wavelength = .066f, .flare = 16},
           {.count = 15, .steps = 48, .height = 6, .ragged = .08f, .point = .12f, .stray = .8f});
  hair.trinkets = Crown();
  return hair;
}

}  // namespace

Hairdo MakeHairdo(int number) {
  constexpr Hairdo (*kMakers[])() = {SideWaves,    Bob,        Ponytail,   Afro,         SpaceBuns,
                                     LongStraight, TwinBraids, TopKnot,    GlamourCurls, BoxBraids,
                                     MermaidWaves, StageTails, FrostBraid, RoyalCurls};
  // Numbers start at 1, so 4 picks Afro. A maker's place in the table is its number, so a new one
  // goes at the end.
  Hairdo hair = kMakers[number - 1]();
  // The cap joins after the maker has done its mirroring, so it is not doubled.
  hair.strands.Append(ScalpCap(hair.color));
  return hair;
}

}  // namespace art
