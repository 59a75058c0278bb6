/*
 * Makes the tops, one function each, and MakeTop picks one by number. A maker sets the print,
 * which is a function of millimetres on the body and is evaluated when the fabric is painted, then
 * sews pieces whose regions are negative where there is cloth, so std::max keeps what lies within
 * all its arguments. Sewing without a colour uses the print; sewing with one gives plain cloth.
 * Layers are kept apart by their ease, and trinkets by their lift, so changing one of these
 * distances means checking whatever lies over it.
 */
#include "art/anatomy/shaping.h"
#include "art/client/body.h"
#include "art/client/trinkets.h"
#include "art/client/wardrobe.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr float kFitted = .004f;
constexpr float kLongSleeve = .365f;
constexpr float kMatt = .05f;

Field Even(float ease) {
  return [=](vec3) { return ease; };
}

/// Sleeves gathered into a puff between two places down the arm.
Field Puffed(float from, float to, float puff) {
  return [=](vec3 p) {
    const float along = Saturate((AlongArm(p) - from) / (to - from));
    const float onArm = Smoothstep(-.022f, .022f, TrunkDistance(p) - ArmDistance(p));
    // The sine arches from nothing at `from` to full `puff` halfway and back. For .04, .135 and
    // .008 the cloth stands .012 off at .0875 down the arm, give or take the pleats. The 1e-4
    // keeps the base positive where rounding takes sin(kPi) just below zero, as a fractional power
    // of that is not a number.
    return kFitted + puff * onArm * std::pow(std::sin(kPi * along) + 1e-4f, .8f) * (1 + .12f * std::sin(p.z * 230));
  };
}

Field Top(float neckWidth, float neckDepth, float power, float sleeve) {
  return [=](vec3 p) { return std::max(BelowNeckline(p, neckWidth, neckDepth, power), WithinSleeves(p, sleeve)); };
}

/// The trunk below a line, with bare arms.
Field Bodice(std::function<float(vec3)> line) {
  return [=](vec3 p) {
    // A sleeve length of 1 m puts no limit on the arms, so WithinSleeves only supplies the hem
    // here. The last term takes the arms away: cloth stays where the trunk is nearer than the arm
    // by more than 4 mm.
    return std::max({p.y - line(p), WithinSleeves(p, 1), TrunkDistance(p) - ArmDistance(p) + .004f});
  };
}

/// The offset from the nearest point of a staggered lattice.
vec2 InRepeat(vec2 mm, float spacing) {
  // Each row is shifted half a spacing against the next. With spacing 26, the place (13, -26) is
  // in row -1, where x becomes 13 - 13 = 0 and y -26 + 26 = 0: a lattice point.
  const float row = std::round(mm.y / spacing);
  return {std::remainder(mm.x + row * spacing / 2, spacing), mm.y - row * spacing};
}

float Within(float distance, float radius) { return Smoothstep(radius + .6f, radius - .6f, distance); }

/// Covers a shape of five lobes: a flower when they are `deep`, a star when they are sharp too.
float Petals(vec2 offset, float radius, float deep, float sharpness) {
  // The absolute cosine of 2.5 times the angle peaks every 72 degrees, which gives five lobes.
  // With radius 4.6 and deep .5 the tips reach 4.6 mm and the notches 2.3; a higher sharpness
  // narrows the lobes.
  const float lobe = std::pow(std::abs(std::cos(2.5f * std::atan2(offset.x, offset.y))), sharpness);
  return Within(glm::length(offset), radius * (1 - deep + deep * lobe));
}

float Sequins(vec2 mm) { return Smoothstep(.62f, .8f, Noise(vec3(mm / 1.7f, 3))); }

/// A cord over her left shoulder, from one place on the chest to another behind.
Mesh Strap(vec2 from, float overX, float radius, float lift) {
  const Spline<vec3> path{OnChest(from, lift),
                          {overX, -.195f, -.02f},
                          {overX, -.16f, .024f},
                          {overX, -.19f, .07f},
                          {from.x * kMm, -.26f, .085f}};
  // Every point is settled on the body again, since the curve would otherwise cut through it
  // between its knots. The flattening holds a broad strap to the same 2 mm: a radius of .009 gives
  // .22.
  return Sweep([&](float t) { return RestingOnBody(path(t), lift); }, radius,
               {.steps = 20, .sides = 6, .flatten = std::min(1.f, .002f / radius)});
}

/// The left half of a necklace that hangs to `lowest` millimetres.
Spline<vec3> NecklaceLine(float lowest, float lift) {
  // Starts in the middle of the chest and ends in the middle of the neck behind, both at x = 0, so
  // that the mirrored half closes the loop.
  const Spline<vec3> loose{OnChest({0, lowest}, lift),
                           OnChest({17, mix(lowest, -140.f, .2f)}, lift),
                           OnChest({29, mix(lowest, -146.f, .62f)}, lift),
                           {.036f, -.138f, .022f},
                           {.02f, -.133f, .05f},
                           {0, -.132f, .056f}};
  std::vector<vec3> points = loose.Sample(20);
  for (vec3& point : points) point = RestingOnBody(point, lift);
  return Spline<vec3>(points);
}

Mesh Pendant(Color gem, float lowest = -184) {
  // The chain is mirrored before the gem is added, as the gem sits on the middle and would be
  // doubled.
  Mesh chain = Sweep(NecklaceLine(lowest, .0015f), .0008f, {.steps = 20, .sides = 4}).AddMirrorX().Paint(kGold);
  return chain.Append(Ellipsoid({.005f, .007f, .003f}, 10).Move(OnChest({0, lowest - 7}, .003f)).Paint(gem));
}

Mesh Pearls() {
  Mesh pearls;
  const Spline<vec3> line = NecklaceLine(-180, .004f);
  // Starts 4 mm beside the line's first point, which is less than the spacing, so no pearl lands
  // on the middle to coincide with its own mirror image.
  vec3 last = line(0) - kRight * .004f;
  for (const vec3 point : line.Sample(200)) {
    if (glm::distance(point, last) > .0078f) pearls.Append(Sphere(.004f, 6).Move(last = point));
  }
  return pearls.AddMirrorX().Paint(kPearl);
}

Mesh Button(vec2 mm, float lift, Color color) {
  return Ellipsoid({.0045f, .0045f, .002f}, 8).Move(OnChest(mm, lift)).Paint(color);
}

Garment OffShoulderRuffle() {
  constexpr Color kCloth = Hex(0x86DCD0, kMatt);
  Garment top{
      .print = [=](vec2 mm) { return mix(kCloth, Hex(0xFFFFFF, kMatt), Petals(InRepeat(mm, 26), 4.6f, .5f, .7f)); }};
  // Positive below the neckline, which rises from -.232 in the middle to about -.212 at 16 cm to
  // the side and stays level from there.
  const auto below = [](vec3 p) { return -.232f + .8f * Sq(std::min(std::abs(p.x), .16f)) - p.y; };
  top.Sew({[=](vec3 p) { return std::max(-below(p), WithinSleeves(p, .13f)); }, Puffed(.04f, .135f, .008f)});
  const auto frill = [=](vec3 p) {
    return .0065f + Saturate(below(p) / .04f) * (.011f + .0042f * std::sin(p.x * 260 + p.z * 120 * glm::sign(p.x)));
  };
  // A band from 3 mm above the neckline to 39 mm below it. The frill's ease grows downward, so it
  // flares away from the top underneath.
  top.Sew({[=](vec3 p) { return std::abs(below(p) - .018f) - .021f; }, frill, kWhite, .0016f, .008f}, Hex(0xB4F0E6));
  top.trinkets = Pendant(kRose);
  return top;
}

Garment Turtleneck() {
  Garment top{.print = [](vec2 mm) { return Shade(Hex(0xDC2F48, kMatt), .95f + .06f * std::sin(mm.x * 1.15f)); }};
  const Field roll = [](vec3 p) {
    return kFitted + .002f * Bell(p.y + .128f, .012f) - .002f * Smoothstep(-.12f, -.105f, p.y);
  };
  // The upper edge climbs by a quarter of z, so the collar stands higher at the nape than at the
  // throat.
  top.Sew({[](vec3 p) { return std::max(p.y + .108f - .25f * p.z, WithinSleeves(p, kLongSleeve)); }, roll,
           Hex(0xC82840), .003f});
  top.trinkets = Sweep(NecklaceLine(-212, .007f), .0013f, {.steps = 20, .sides = 4})
                     .AddMirrorX()
                     .Append(Torus(.009f, .002f, 16, 5).Turn({70, 0, 0}).Move(OnChest({0, -221}, .009f)))
                     .Paint(kGold);
  return top;
}

float SweetheartLine(vec3 p) { return -.26f + .026f * Bell(std::abs(p.x) - .042f, .036f); }

Garment SweetheartCamisole() {
  Garment top{.print = [](vec2 mm) {
    return mix(Hex(0xFF86B0, .12f), Hex(0xFFFFFF, .12f), Within(glm::length(InRepeat(mm, 19)), 3.3f));
  }};
  top.Sew({Bodice(SweetheartLine), Even(kFitted), kWhite, .0026f, .008f});
  top.plain.Append(Strap({50, -236}, .064f, .0035f, .002f).AddMirrorX())
      .Append(Bow(.02f).Move(OnChest({0, -258}, .011f)));
  top.trinkets = Pendant(Hex(0x7CC8FF));
  return top;
}

Garment FloralWrap() {
  Garment top{.print = [](vec2 mm) {
    const vec2 offset = InRepeat(mm, 42);
    Color color = mix(Hex(0xFFC63C, kMatt), Hex(0x3C9C6C, kMatt),
                      Within(glm::length(InRepeat(mm + vec2(21, 0), 42) * vec2(1.9f, 1)), 7));
    color = mix(color, Hex(0xFFFAF0, kMatt), Petals(offset, 12.5f, .55f, .6f));
    color = mix(color, Hex(0xF0603C, kMatt), Within(glm::length(offset), 3.4f));
    // The edge of the wrap runs down one side from the middle: x = 0 at y = -250 and x = -50 at y
    // = -350. It is painted last, over the flowers, and the comparison removes it above -246.
    return mix(color, Hex(0xF08C28, kMatt), Within(std::abs(mm.x - (mm.y + 250) * .5f), 2.2f) * (mm.y < -246));
  }};
  // The sleeve is cut at .085 while the puff runs on to .13, so the cloth still stands well off
  // the arm at the cuff and the sleeve ends open.
  top.Sew({Top(.06f, .11f, 1.1f, .085f), Puffed(-.04f, .13f, .008f), Hex(0xF08C28), .0026f});
  top.trinkets = Pendant(Hex(0x3CC8A8));
  return top;
}

Garment Hoodie() {
  constexpr Color kCloth = Hex(0xB49CF0, kMatt);
  Garment top{.print = [=](vec2 mm) {
    const float stars = Petals(mm - vec2(0, -282), 30, .56f, 2.4f);
    return mix(kCloth, Hex(0xFFF0A0, .3f), stars);
  }};
  top.Sew({Top(.042f, .04f, 2, kLongSleeve), [](vec3 p) { return kFitted + .005f * Smoothstep(-.43f, -.37f, p.y); },
           Shade(kCloth, .9f), .004f});
  // Begins 4 mm past the middle, so the two mirrored halves overlap at the throat instead of
  // leaving a gap.
  const Spline<vec3> hood{OnChest({-4, -196}, .011f),
                          OnChest({34, -172}, .016f),
                          {.064f, -.138f, .022f},
                          {.05f, -.125f, .07f},
                          {0, -.135f, .088f}};
  Mesh half =
      Sweep(hood, Spline<float>{.007f, .014f, .019f, .023f, .025f}, {.steps = 16, .sides = 10}).Paint(Hex(0xC8B4FA));
  // The drawstrings are added after the hood is painted, so they don't take its colour, but before
  // the mirroring, so there are two of them.
  half.Append(Sweep(Spline<vec3>{OnChest({20, -190}, .02f), OnChest({23, -220}, .013f), OnChest({21, -252}, .013f)},
                    .0021f, {.steps = 6, .sides = 5}));
  top.plain.Append(half.AddMirrorX());
  return top;
}

void SewJacket(Garment& top, Color vest, Color lapels, Color piping) {
  const auto opening = [](vec3 p) { return BelowNeckline(p, .056f, .2f, 1.15f); };
  top.Sew({[=](vec3 p) {
             // The vest fills the opening and runs on about 12 mm under the jacket, so no skin
             // shows at the edge. It is made for the front only, where z is negative.
             return std::max({p.y + .228f, -opening(p) - .012f, p.z});
           },
           Even(.0025f), vest, .0014f},
          vest);
  top.Sew({[=](vec3 p) { return std::max(opening(p), WithinSleeves(p, kLongSleeve)); }, Even(.006f), lapels});
  const auto lapel = [=](vec3 p) {
    // The lapel is 30 mm wide at the chest, runs out to nothing at y = -.36 and narrows to half
    // near the collar. Its ease of .0095 lays it over the jacket at .006 and the vest at .0025.
    const float width = .03f * Smoothstep(-.36f, -.22f, p.y) * (1 - .5f * Smoothstep(-.2f, -.19f, p.y));
    return std::max(opening(p) - .001f, -opening(p) - width);
  };
  top.Sew({lapel, Even(.0095f), piping, .0013f, .008f}, lapels);
}

Garment Blazer() {
  constexpr Color kCloth = Hex(0x34468C, .1f);
  Garment top{
      .print = [=](vec2 mm) { return Shade(kCloth, 1 + .45f * Within(std::abs(std::remainder(mm.x, 13.f)), .3f)); }};
  SewJacket(top, Hex(0xFFF4F0), Hex(0x42569E), Hex(0x6478C0));
  // The neckline ends at -140 - 200 = -340 mm, so the button closes the jacket just below it.
  top.trinkets = Pendant(kWhite).Append(Button({0, -352}, .009f, kGold));
  return top;
}

Garment Dungarees() {
  constexpr Color kDenim = Hex(0x5C8CCC);
  Garment top{.print = [](vec2 mm) {
    return mix(Hex(0xFFFAF2, kMatt), Hex(0xF8B43C, kMatt), Within(std::abs(std::remainder(mm.y, 17.f)), 3.4f));
  }};
  top.Sew({Top(.048f, .046f, 2, .09f), Even(kFitted), Hex(0xF8B43C), .0028f});
  const auto bib = [](vec3 p) {
    // The bib starts at y = -.246, 58 mm to each side of the middle, and widens to 128 mm by -.42.
    return std::max({p.y + .246f, std::abs(p.x) - .058f - .07f * Smoothstep(-.3f, -.42f, p.y), -.45f - p.y});
  };
  top.Sew({bib, Even(.007f), Hex(0x8CB4E4), .0018f, .009f}, kDenim);
  top.plain.Append(Strap({46, -252}, .062f, .009f, .008f).AddMirrorX().Paint(kDenim));
  // Lifts follow the layers: bib at 7 mm, strap at 8, button at 12. A thicker bib needs the other
  // two raised as well.
  top.trinkets = Button({46, -254}, .012f, kGold).AddMirrorX();
  return top;
}

Garment CollaredBlouse() {
  Garment top{.print = [](vec2 mm) {
    const auto band = [](float v) { return Within(std::abs(std::remainder(v, 14.f)), 3.5f); };
    // One stripe gives .45 of the blue and a crossing .9, which makes the check of a gingham.
    return mix(Hex(0xFFF4F4, kMatt), Hex(0x6CB0EC, kMatt), .45f * (band(mm.x) + band(mm.y)));
  }};
  top.Sew({Top(.04f, .032f, 2, .1f), Puffed(-.045f, .105f, .013f), kWhite, .003f, .01f});
  const auto collar = [](vec3 p) {
    const float leaf = glm::length((vec2(std::abs(p.x), p.y) - vec2(.036f, -.164f)) / vec2(.035f, .038f)) - 1;
    // `leaf` has no unit, so it is scaled by about the size of the leaf to be comparable in metres
    // with the neckline that cuts it.
    return std::max(leaf * .035f, BelowNeckline(p, .038f, .03f, 2));
  };
  top.Sew({collar, Even(.008f), kWhite, .0018f, .007f}, kWhite);
  top.plain.Append(Bow(.022f).Move(OnChest({0, -180}, .014f)).Paint(Hex(0x2C4890)));
  for (const float y : {-232.f, -266.f, -300.f, -334.f}) top.trinkets.Append(Button({0, y}, .0055f, Hex(0x2C4890)));
  return top;
}

Garment OneShoulderGown() {
  Garment top{.print = [](vec2 mm) {
    const float fold = std::sin((mm.y + .5f * mm.x) * .3f + 2 * Noise(vec3(mm / 50.f, 0)));

    return mix(Shade(Hex(0x14966C, .45f), .95f + .13f * fold), Hex(0xC8FFE0, .6f), .7f * Sequins(mm));
  }};
  // The slanting edge lies at -.148 where x is -.1 and at -.258 where x is .1, so one shoulder is
  // covered. The bow sits just inside the high side.
  const auto line = [](vec3 p) { return -.22f - .55f * p.x + 1.7f * Sq(p.x); };
  top.Sew({Bodice(line), Even(kFitted), kGold, .0022f, .008f});
  top.plain.Append(Bow(.03f).Turn({15, 0, -25}).Move(OnChest({-72, -182}, .012f)).Paint(Hex(0x1CAC7C)));
  top.trinkets = Pearls();
  return top;
}

Garment Halter() {
  Garment top{.print = [](vec2 mm) {
    constexpr Color kBands[] = {Hex(0xFF7A30), Hex(0xFFD050), Hex(0xFF7A30),
                                Hex(0x20A8A8), Hex(0xFFF4E0), Hex(0xC83868)};
    // Zigzag bands 10 mm high. The print begins at y = -90, so band stays positive and the index
    // valid: (0, -250) gives 25, and 25 % 6 picks the second colour.
    const float band = (std::abs(std::remainder(mm.x, 36.f)) * .8f - mm.y) / 10;
    const int i = static_cast<int>(band);
    // Neighbours blend over the last 15% of a band only, which softens the edge but keeps the
    // stripes flat. kBands carry no gloss of their own, so alpha is set here.
    return Color(vec3(mix(kBands[i % 6], kBands[(i + 1) % 6], Smoothstep(.85f, 1, band - i))), kMatt);
  }};
  top.Sew({Bodice([](vec3 p) { return -.142f - .124f * Smoothstep(.012f, .098f, std::abs(p.x)); }), Even(kFitted),
           kGold, .002f, .008f});
  for (int i = 0; i < 3; ++i) {
    top.trinkets.Append(Torus(.0315f + .0022f * i * i, .0032f, 24, 6)
                            .Turn({-14, 0, 0})
                            .Move({0, -.126f - .0062f * i, .021f})
                            .Paint(kGold));
  }
  return top;
}

Garment MermaidBodice() {
  Garment top{.print = [](vec2 mm) {
    constexpr float kScale = 17;
    // Each scale lies under the two in the row above it.
    float row = std::ceil(mm.y / kScale * 2), rim = 2;
    // Tries the row of centres at or just above the place, then the one below, so upper scales
    // cover lower ones. A place is at most 8.5 mm from the nearest centre in these two rows and a
    // scale reaches 9.52, so the second pass ends the loop at the latest.
    for (; rim > 1; --row)
      rim =
          glm::length(vec2(std::remainder(mm.x + row * kScale / 2, kScale), mm.y - row * kScale / 2)) / (kScale * .56f);
    const Color scale = mix(Hex(0x30D0C8), Hex(0xB890FF), Smoothstep(-.5f, .5f, Noise(vec3(mm / 45.f, row))));
    return mix(Shade(scale, .6f + .5f * rim), kWhite, .6f * Smoothstep(.82f, .95f, rim));
  }};
  top.Sew({Bodice(SweetheartLine), Even(kFitted), kGold, .0026f, .008f});
  top.trinkets = Pearls().Append(Pendant(Hex(0x30D0C8), -206));
  return top;
}

Garment StageJacket() {
  Garment top{.print = [](vec2 mm) {
    const Color leather = mix(Hex(0x342444), Hex(0xC890F0), .6f * Sequins(mm));
    return mix(leather, kGold, Petals(InRepeat(mm, 34), 7, .56f, 2.4f));
  }};
  SewJacket(top, Hex(0xFF38A0), kGold, Hex(0xFFF0B0));
  top.trinkets = Torus(.029f, .0036f, 24, 6)
                     .Turn({-12, 0, 0})
                     .Move({0, -.12f, .019f})
                     .Paint(kGold)
                     .Append(Pendant(Hex(0xFF38A0), -196));
  return top;
}

Garment FrostGown() {
  Garment top{.print = [](vec2 mm) {
    const Color ice = mix(Hex(0x8CC8FF), Hex(0xD8D0FF), Smoothstep(-220, -400, mm.y));
    // The larger of the two, not their sum, so the share of white can't pass 1 where a sequin
    // falls on a snowflake.
    return mix(ice, kWhite, std::max(Sequins(mm), .8f * Petals(InRepeat(mm, 30), 8, .8f, 4)));
  }};
  top.Sew({Top(.075f, .09f, 2, .1f), Puffed(-.04f, .105f, .015f), kWhite, .003f, .01f});
  top.trinkets = Pendant(Hex(0x58B8FF));
  top.onBack = FairyWings();
  return top;
}

Garment RoyalRobe() {
  Garment top{.print = [](vec2 mm) {
    const vec2 offset = glm::abs(InRepeat(mm * vec2(1, .5f), 20) * vec2(1, 2));
    // Gold threads where x + y / 2 = 10, that is from (10, 0) to (0, 20) mm. With the signs
    // dropped, they close into a tall diamond round each flower.
    const float lattice = Within(std::abs(offset.x + offset.y * .5f - 10), .3f);
    return mix(Hex(0xB0143C), kGold,
               std::max(.7f * lattice, Petals(InRepeat(mm * vec2(1, .5f), 20) * vec2(1, 2), 4, .5f, 1)));
  }};
  top.Sew({Top(.062f, .09f, 2, kLongSleeve), Puffed(-.04f, .11f, .011f), kGold, .003f});
  const Spline<vec3> line{OnChest({0, -246}, .008f),
                          OnChest({46, -222}, .012f),
                          {.078f, -.168f, .012f},
                          {.056f, -.16f, .066f},
                          {0, -.165f, .08f}};
  Mesh ermine = Sweep(line, Spline<float>{.009f, .016f, .019f, .017f, .016f}, {.steps = 18, .sides = 10});
  for (const float t : {.1f, .22f, .33f, .43f}) {
    // The dark tails are pushed out further as t grows, from 13.4 to 21.3 mm, because the roll
    // thickens on its way to the shoulder and would swallow them.
    ermine.Append(
        Ellipsoid({.002f, .005f, .002f}, 5).Move(line(t) - kForward * (.011f + .024f * t)).Paint(Hex(0x302030)));
  }
  top.plain.Append(ermine.AddMirrorX());
  // The fur's front is about 8 + 9 = 17 mm off the skin here, so a lift of 21 mm keeps the jewel
  // in view.
  top.trinkets =
      Pearls().Append(Ellipsoid({.009f, .012f, .005f}, 8).Facet().Move(OnChest({0, -248}, .021f)).Paint(Hex(0x18B8A0)));
  return top;
}

}  // namespace

// `number` counts from 1 and has to lie within 1 to 14. It is the position in the table, so 9
// gives OneShoulderGown, and reordering the entries changes what existing numbers mean.
Garment MakeTop(int number) {
  constexpr Garment (*kMakers[])() = {
      OffShoulderRuffle, Turtleneck, SweetheartCamisole, FloralWrap,  Hoodie,    Blazer,   Dungarees, CollaredBlouse,
      OneShoulderGown,   Halter,     MermaidBodice,      StageJacket, FrostGown, RoyalRobe};
  return kMakers[number - 1]();
}

}  // namespace art
