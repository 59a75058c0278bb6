/*
 * Models the accessories of the battle and the pouf, one function to a prop, with the worn ones
 * already in their place on her body. Small helpers shared by these functions set parts on the
 * hair, before the eyes or round the neck. WriteProps runs the makers in parallel, writes what
 * each returns as a model of its own and turns a photograph of it into a sticker. The pouf is
 * written last and gets no picture.
 */
#include "art/client/props.h"

#include "art/anatomy/shaping.h"
#include "art/anatomy/skeleton.h"
#include "art/client/hair.h"
#include "art/client/tailor.h"
#include "art/client/trinkets.h"
#include "art/kit/outlines.h"
#include "art/kit/photograph.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr int kPictureSize = 256;
constexpr float kPictureBorder = 6;

const Material kMatte{.name = "PropMatte", .roughness = .9f};
const Material kGloss{.name = "PropGloss", .roughness = .3f};
const Material kMetal{.name = "PropMetal", .roughness = .25f, .metallic = .4f};
const Material kLens{.name = "PropLens", .color = Color(1, 1, 1, .45f), .roughness = .2f, .blend = true};

constexpr Color kLeaf = Hex(0x48B070);
constexpr Color kPetals[] = {Hex(0xFFF4F0), Hex(0xFF7CA8), Hex(0xFFD850), Hex(0xC8A0F8)};

// Adds a flipped copy of the surface, so that it shows from behind under a material that is not
// double-sided. The inner copy is needed because Flip would otherwise turn the original as well.
Mesh TwoSided(Mesh mesh) { return mesh.Append(Mesh(mesh).Flip()); }

// The leaf reaches from .1 to 1.1 of its length along kForward, so turning it about the origin
// swings it round its stalk end.
Mesh Leaf(float length) {
  return Ellipsoid(vec3(.26f, .05f, .5f) * length, 8).Move(kForward * length * .6f).Paint(kLeaf);
}

Mesh Gem(vec3 radii, Color color) { return Ellipsoid(radii, 8).Facet().Paint(color); }

/// Toward -z.
Mesh Flower(float radius, Color petals) { return Blossom(radius, petals).Turn({-90, 0, 0}); }

/// Tips a hat, which was made standing on the origin, onto her hair.
Mesh OnHair(Mesh hat) { return hat.Turn({17, 0, -6}).Move({0, .058f, .008f}); }

// The profile leans inward by a fifth of its height and both its ends turn in, to finish inside
// the crown: on the sun hat the lower end has a radius of .107, where the crown has about .113.
Mesh HatBand(float radius, float height, Color color) {
  return Lathe(RoundCorners(
                   {{radius - .01f, 0}, {radius, 0}, {radius - height * .2f, height}, {radius - .015f, height}}, .002f),
               40)
      .Paint(color);
}

Node SunHat() {
  // Runs outward along the underside of the brim, round its edge at .2 and back over the top,
  // ending on the axis to close the crown.
  const Outline profile{{.1f, 0},       {.16f, -.01f}, {.2f, -.024f}, {.201f, -.019f}, {.16f, -.004f},
                        {.113f, .006f}, {.1f, .075f},  {.06f, .096f}, {0, .1f}};
  // Five waves go round the brim, up to .009 high. They start at a radius of .12, so the crown and
  // the band at .117 stay round.
  Mesh hat = Lathe(RoundCorners(profile, .02f), 72).Deform([](vec3 p) {
    return p + kUp * (.009f * std::sin(5 * std::atan2(p.z, p.x)) * Smoothstep(.12f, .2f, glm::length(vec2(p.x, p.z))));
  });
  // Light and dark alternate between neighbours of the 72 columns: at column k the sine is sin(pi
  // * k + pi / 2), which is 1 and -1 in turn. Without the quarter turn it would be 0 at every
  // column and the straw would vanish.
  hat.Paint([](const Vertex& vertex) {
    return Shade(Hex(0xFFE0A0), .96f + .05f * std::sin(vertex.uv.x * kTau * 36 + kPi / 2));
  });
  hat.Append(HatBand(.117f, .032f, kRose).Move(kUp * .005f));
  hat.Append(Flower(.036f, kPetals[0]).Turn({15, -38, 0}).Move({.075f, .032f, -.098f}));
  return Node().Add(OnHair(hat), kMatte);
}

Node WitchHat() {
  constexpr Color kFelt = Hex(0x4A2C70);
  Mesh hat = Lathe({{.1f, 0},
                    {.18f, -.008f},
                    {.183f, -.004f},
                    {.18f, 0},
                    {.112f, .008f},
                    {.1f, .04f},
                    {.082f, .075f},
                    {.058f, .105f},
                    {.04f, .135f},
                    {.025f, .165f},
                    {.012f, .195f},
                    {0, .22f}},
                   32)
                 .Paint(kFelt);
  // Lets the tip droop to one side. Nothing below .08 moves, so the band and the buckle still fit,
  // while the top at .22 shifts by about .057 sideways and .023 down.
  hat.Deform([](vec3 p) { return p + vec3(.075f, -.03f, 0) * Sq(Smoothstep(.08f, .26f, p.y)); });
  hat.Append(HatBand(.116f, .03f, Hex(0xFF9430)).Move(kUp * .006f));
  const Mesh buckle = Piping(Rectangle({.042f, .034f}, .006f), .004f).Turn({12, 0, 0}).Move({0, .023f, -.117f});
  // Hat and buckle differ in material and so are separate meshes; both must go through OnHair to
  // stay together.
  return Node().Add(OnHair(hat), kMatte).Add(OnHair(buckle).Paint(kGold), kMetal);
}

Node FlowerCrown() {
  constexpr int kFlowers = 11;
  Mesh crown;
  for (int i = 0; i < kFlowers; ++i) {
    const float across = 2.f * i / (kFlowers - 1) - 1;
    // The flower is first swung to its side, by up to 78 degrees either way, and the whole arc is
    // then tilted by 40. The sixth of the eleven, with `across` at 0, is in the middle.
    const vec3 direction = Euler({-40, 0, 0}) * Euler({0, 0, -78 * across}) * kUp;
    const Pose pose{OverScalp(direction, i % 2 ? 27 : 22), UpTo(glm::normalize(direction - kForward * 1.1f))};
    // Steps of 3 modulo 4 take the colours in the order 0, 3, 2, 1, so neighbours differ. Large
    // and small flowers alternate.
    Mesh flower = Blossom(i % 2 ? .028f : .019f, kPetals[i * 3 % 4]);
    // The two leaves lie nearly opposite each other, and 25 degrees more for each flower keep the
    // pairs from lining up.
    for (const float turn : {0.f, 170.f}) flower.Append(Leaf(.032f).Turn({0, turn + 25 * i, 0}).Move(-kUp * .004f));
    crown.Append(flower.Place(pose));
  }
  return Node().Add(crown, kMatte);
}

/// From ear to ear, over the hair.
Mesh HeadBand(float radius, Color color) {
  // Just one half is laid out. It begins at x = 0, where its mirror image joins it.
  const Spline<vec3> half{{0, .134f, -.012f}, {.056f, .119f, -.012f}, {.098f, .07f, -.01f}, {.11f, .01f, -.006f}};
  return Sweep(half, radius, {.steps = 14}).Paint(color).AddMirrorX();
}

constexpr vec3 kOverEar(.103f, -.008f, -.008f);

Node Earmuffs() {
  // The fur is raised by scaling points about the origin, so this has to happen before the muff is
  // moved to the ear.
  Mesh muff = Ellipsoid({.031f, .042f, .042f}, 40).Deform([](vec3 p) { return p * (1 + .09f * Noise(p * 130.f)); });
  muff.Paint(
      [](const Vertex& vertex) { return mix(Hex(0xD0E8FF), kWhite, .7f + .5f * Noise(vertex.position * 130.f)); });
  return Node().Add(muff.Move(kOverEar).AddMirrorX(), kMatte).Add(HeadBand(.0065f, Hex(0x60B8F0)), kGloss);
}

Node Headphones() {
  constexpr Color kShell = Hex(0x30D8E0);
  Mesh cup = Cylinder(.036f, .024f, .011f).Paint(kShell).Append(Torus(.029f, .011f).Paint(kWhite));
  // Mirrored before the microphone is added, which leaves the microphone on one side alone.
  // HeadBand brings its own mirror image.
  cup.Append(Cylinder(.02f, .028f, .004f).Paint(kRose)).Turn({0, 12, -90}).Move(kOverEar - kRight * .004f).AddMirrorX();
  const Spline<vec3> boom{kOverEar + vec3(.008f, -.02f, -.02f), {.092f, -.056f, -.062f}, {.052f, -.068f, -.09f}};
  cup.Append(Sweep(boom, .0024f).Paint(kWhite)).Append(Ellipsoid({.011f, .008f, .008f}).Move(boom(1)).Paint(kRose));
  return Node().Add(cup.Append(HeadBand(.008f, kShell)), kGloss);
}

/// Bends what lies in the xy plane round her eyes, `clearance` in front of the bridge of her nose.
Mesh BeforeEyes(Mesh flat, float clearance, float bend) {
  // Her face looks along -z, so a growing z leads back round the head. On the shades the outer
  // edge of a lens, near x = .072, comes to -.101 + 2.6 * .0052, about -.0875, which is where the
  // side arm begins.
  return flat.Deform([=](vec3 p) { return p + kForward * (-.09f - clearance + bend * Sq(p.x)); });
}

Node Shades(const Outline& lens, Color frame, Color tint) {
  constexpr vec3 kLensCentre(.04f, .001f, 0);
  const auto worn = [](Mesh half) { return BeforeEyes(half, .011f, 2.6f); };
  Mesh rims = Piping(lens, .003f).Move(kLensCentre).Append(Capsule({0, .012f, 0}, {.009f, .011f, 0}, .0026f));
  // The side arm is added after the bending, because its points are already given in their final
  // place.
  rims =
      worn(rims).Append(Sweep(Spline<vec3>{{.072f, .012f, -.087f}, {.081f, .01f, -.06f}, {.084f, .004f, 0}}, .0024f));
  return Node()
      .Add(rims.Paint(frame).AddMirrorX(), kGloss)
      .Add(worn(Panel(lens).Move(kLensCentre)).Paint(tint).AddMirrorX(), kLens);
}

Node HeartShades() { return Shades(Heart(.068f, 40), Hex(0xFF3870), Hex(0xFF70A8)); }

Node StarShades() { return Shades(RoundCorners(Star(.043f, 5, .62f), .004f, 2, true), Hex(0xFFD030), Hex(0xB050F0)); }

Node Masquerade() {
  constexpr vec2 kEye(.039f, .002f);
  // The hole and the edge below take the same t round the eye, so that equal values face each
  // other and the satin can be spanned between them. The small term in x lifts the outer corner of
  // the eye.
  const auto hole = [=](float t) {
    const vec2 round = OnCircle(kTau * t);
    return vec3(kEye + round * vec2(.025f, .0155f) + vec2(0, .003f * round.x), 0);
  };
  const auto edge = [=](float t) {
    // The remainder wraps the distance to the wing's peak, so that the outline closes without a
    // jump: t = .97 counts as -.1 from .07, and not as .9.
    const vec2 wing = vec2(.014f, .024f) * Bell(std::remainder(t - .07f, 1.f), .06f);
    const vec2 point = kEye + OnCircle(kTau * t) * vec2(.043f, .029f) + wing;
    // The oval would pass the middle by .004, as .039 - .043 shows. Cutting it at 0 lets the two
    // halves meet in a straight seam over the nose.
    return vec3(std::max(point.x, 0.f), point.y, 0);
  };
  const auto worn = [](Mesh half) { return BeforeEyes(half, .002f, 4.2f).AddMirrorX(); };
  const Mesh satin = worn(Grid(48, 3, [&](float u, float v) { return mix(edge(u), hole(u), v); }).Flip());
  Mesh trim = Sweep(hole, .0015f, {.steps = 32, .sides = 5}).Paint(kGold);
  // Follows the edge from t = -.43 to .43, where it arrives at the middle. The rest lies on the
  // seam, and gold there would run down between the halves.
  trim.Append(Sweep([&](float t) { return edge(.86f * t - .43f); }, .0018f, {.steps = 56, .sides = 5}).Paint(kGold));
  for (int i = -6; i <= 6; ++i)
    trim.Append(Sphere(.0019f, 6).Move(mix(hole(i * .065f), edge(i * .065f), .55f)).Paint(kPearl));
  Mesh plumes;
  // The plumes stand on one side only, so they are not mirrored. They fan out at 8, -18 and -44
  // degrees, and each is set .002 behind the last so that their surfaces do not coincide.
  for (int i = 0; i < 3; ++i) {
    const Spline<vec3> quill{{0, 0, 0}, {-.002f, .04f, 0}, {.014f, .082f - .012f * i, 0}};
    Mesh plume = Sweep(quill, Spline<float>{.002f, .009f, .012f, .002f}, {.flatten = .2f});
    plumes.Append(plume.Paint([](const Vertex& vertex) { return mix(kRose, kBlush, vertex.uv.y); })
                      .Turn({0, 0, 8 - 26.f * i})
                      .Move({.07f, .028f, -.071f + .002f * i}));
  }
  return Node()
      .Add(TwoSided(satin).Paint(Hex(0x7C30B0)), kMatte)
      .Add(plumes, kMatte)
      .Add(worn(trim).Append(Gem({.006f, .01f, .004f}, Hex(0xFF3870)).Move({0, .014f, -.095f})), kMetal);
}

Node Moustache() {
  // Starts .001 from the middle with a radius of .003, so that the two mirrored halves overlap
  // under the nose.
  const Spline<vec3> curl{{.001f, -.044f, -.094f},
                          {.014f, -.046f, -.093f},
                          {.029f, -.05f, -.086f},
                          {.043f, -.044f, -.078f},
                          {.041f, -.034f, -.079f}};
  const Mesh half = Sweep(curl, Spline<float>{.003f, .0068f, .005f, .0026f, .001f}, {.steps = 24}).Paint(Hex(0x40281C));
  return Node()
      .Add(Mesh(half).AddMirrorX(), kMatte)
      .Add(Sphere(.0135f).Move({0, -.026f, -.102f}).Paint(Hex(0xF82838)), kGloss);
}

/// A point of a loop that rests round her neck and hangs down to `lowest`: 0 in front, and -1 and 1 behind.
vec3 RoundNeck(float along, float lowest, float lift) {
  const vec2 round = OnCircle(kPi * along);
  // Falls from 1 in front to 0 behind. The power keeps the loop high until it nears the front: at
  // the side, with `along` at .5, it has covered just .22 of the drop.
  const float front = std::pow(.5f + .5f * round.x, 2.2f);
  return RestingOnBody({(.042f + lift) * round.y, mix(-.135f, lowest, front), .02f - mix(.04f, .085f, front) * round.x},
                       lift);
}

Node Lei() {
  constexpr int kEachSide = 7;
  Mesh lei;
  for (int i = -kEachSide; i <= kEachSide; ++i) {
    const float along = .085f * i;
    // Every other flower is lifted by .004 more, so that neighbours overlap instead of cutting
    // through each other. The last ones sit at .595 to either side, which leaves the lei open
    // behind.
    const Pose pose{RoundNeck(along, -.27f, .017f + .004f * (i & 1)), Euler({20, -45 * along, 37.f * i})};
    // Adding kEachSide keeps the index from going negative, as i itself starts at -7.
    lei.Append(Flower(.022f, kPetals[(i + kEachSide) % 3]).Append(Leaf(.026f).Turn({-80, 0, 0})).Place(pose));
  }
  return Node().Add(lei, kMatte);
}

Mesh Beads(float lowest, float radius, Color color) {
  constexpr int kTries = 400;
  Mesh beads;
  // Far from the neck, so that the first try places a bead, right in the middle.
  vec3 last(1);
  for (int i = 0; i < kTries; ++i) {
    const vec3 point = RoundNeck(.75f * i / kTries, lowest, radius + .005f);
    // Equal steps of `along` are not equal distances on the body, so the path is walked finely and
    // a bead is set whenever the last one is far enough away. At 1.9 radii, just under a diameter,
    // neighbours touch. The assignment inside Move remembers the bead just set.
    if (glm::distance(point, last) > 1.9f * radius) beads.Append(Sphere(radius, 8).Move(last = point));
  }
  return beads.Paint(color).AddMirrorX();
}

Node Pearls() {
  Mesh shell;
  for (int i = -3; i <= 3; ++i) {
    Mesh rib =
        Sweep(Spline<vec3>{{0, 0, 0}, {0, -.027f, 0}}, Spline<float>{.002f, .0055f}, {.steps = 2, .flatten = .6f});
    // Seven ribs fan out to 54 degrees either way from one point. They shorten toward the sides,
    // down to .82 of the middle one, which rounds the rim of the shell.
    shell.Append(rib.Paint(i % 2 ? Hex(0xFF8CB8) : Hex(0xFFB8D4)).Scale(1 - .02f * i * i).Turn({0, 0, 18.f * i}));
  }
  Mesh strings = shell.Turn({30, 0, 0}).Move(RoundNeck(0, -.225f, .018f));
  for (const float lowest : {-.17f, -.195f, -.22f}) strings.Append(Beads(lowest, .0048f, kPearl));
  return Node().Add(strings, kGloss);
}

Node Jewels() {
  Mesh collar = Beads(-.172f, .0032f, kGold).Append(Beads(-.182f, .0032f, kGold));
  for (int i = -3; i <= 3; ++i) {
    // The middle stone is the largest; the others shrink outward from .0105 to .0085.
    const float size = i == 0 ? .017f : .0115f - .001f * std::abs(i);
    Mesh drop = Gem(vec3(.68f, 1, .4f) * size, i % 2 ? Hex(0x30C8F0) : Hex(0xF01848));
    drop.Append(Torus(size, .0018f, 16, 5).Turn({90, 0, 0}).Scale({.72f, 1.04f, 1}).Paint(kGold));
    // Lowering the stone by its size puts its top at the origin, so the turns swing it from there,
    // as if it hung. That move must come first.
    collar.Append(drop.Move(-kUp * size).Turn({30, 0, 14.f * i}).Move(RoundNeck(.125f * i, -.185f, .013f)));
  }
  return Node().Add(collar, kMetal);
}

Node Scarf() {
  const auto knit = [](float stripes) {
    // Red fills .6 of each stripe and white the rest. The loops are longer than the tail and get
    // twice as many stripes.
    return [=](const Vertex& vertex) { return glm::fract(vertex.uv.y * stripes) < .6f ? Hex(0xE83850) : kWhite; };
  };
  Mesh scarf;
  for (const auto& [radius, y] : {std::pair(.046f, -.128f), std::pair(.058f, -.153f)}) {
    const auto loop = [=](float t) {
      const vec2 round = OnCircle(kTau * t);
      // The loop is tilted: its front, at -z, dips by .014 and its back rises as much.
      return vec3(round.x * radius, y + .014f * round.y, .014f + round.y * radius);
    };
    scarf.Append(Sweep(loop, .018f, {.steps = 100, .sides = 10, .capped = false}).Paint(knit(10)));
  }
  // Begins at the lower loop and rests on the chest, then hangs freely for the last .04.
  const Spline<vec3> tail{{.025f, -.165f, -.04f},
                          OnChest({34, -215}, .02f),
                          OnChest({38, -270}, .018f),
                          OnChest({40, -295}, .018f) - kUp * .04f};
  scarf.Append(
      Sweep(tail, Spline<float>{.02f, .027f, .028f}, {.steps = 50, .flatten = .3f, .capped = false}).Paint(knit(5)));
  for (int i = -2; i <= 2; ++i) {
    // The tassels start at the end of the tail and spread .022 to either side, within its half
    // width of .028.
    const vec3 root = tail(1) + kRight * (.011f * i);
    scarf.Append(Capsule(root, root + vec3(.002f * i, -.02f, 0), .0045f).Paint(Hex(0xE83850)));
  }
  return Node().Add(scarf, kMatte);
}

Node BowTie() {
  Mesh bow = Bow(.05f).Paint(Hex(0x48C848));
  for (const vec2 spot : {vec2(.022f, .008f), vec2(.036f, -.004f), vec2(.04f, .014f)}) {
    bow.Append(Ellipsoid({.004f, .004f, .003f}, 8).Move(vec3(spot, -.006f)).Paint(kWhite).AddMirrorX());
  }
  return Node().Add(bow.Turn({14, 0, 0}).Move(OnChest({0, -160}, .024f)), kMatte);
}

Node Wings() {
  const auto lobe = [](float length, Color inner, Color outer) {
    // Here u goes round the outline and v from a point near the root out to it: u = 0 gives the
    // tip at a height of 1, and u = .5 the root at 0. Dots and veins are placed with the same
    // function, so they stay on the wing.
    const auto surface = [](float u, float v) {
      const vec2 round = OnCircle(kTau * u);
      return vec3(mix(vec2(0, .12f), vec2(round.y * (.3f + .16f * round.x), .5f + .5f * round.x), v), 0);
    };
    Mesh wing = TwoSided(Grid(40, 12, surface).Flip()).Paint([=](const Vertex& vertex) {
      // The colour depends on heights in a lobe of length 1, so painting must come before the
      // Scale at the end.
      return vertex.uv.y > .85f ? kPlum : mix(inner, outer, Smoothstep(.15f, .8f, vertex.position.y));
    });
    // At .935 the dots fall in the middle of the dark border, which begins at .85.
    for (int i = -4; i <= 4; ++i)
      wing.Append(Ellipsoid({.022f, .022f, .006f}, 8).Move(surface(i * .05f, .935f)).Paint(kWhite));
    for (int i = -2; i <= 2; ++i) wing.Append(Capsule(surface(0, 0), surface(i * .085f, .88f), .005f, 4).Paint(kPlum));
    return wing.Scale(length);
  };
  Mesh pair = lobe(.31f, Hex(0xFFE060), Hex(0xFF68A8)).Turn({0, 0, -46});
  // The lower lobe is shifted by .005, so that the two do not lie in one plane where they overlap.
  pair.Append(lobe(.22f, Hex(0xA0F0E8), Hex(0xA878F8)).Turn({0, 0, -112}).Move(kForward * .005f));
  return Node().Add(pair.Turn({0, -10, 0}).Move({.015f, -.25f, .115f}).AddMirrorX(), kMatte);
}

Node Pouf() {
  constexpr float kRadius = .25f, kHeight = kSeatY - kFloorY;
  constexpr int kPleats = 20;
  // The absolute sine makes 20 bulges with sharp creases between them. Six columns to a pleat put
  // a column on each crease; a number that does not divide evenly would blunt some of them.
  Mesh velvet = Cylinder(kRadius, kHeight, .07f, kPleats * 6).Deform([](vec3 p) {
    const float swell = 1 + .04f * std::abs(std::sin(std::atan2(p.z, p.x) * kPleats / 2));
    return p * vec3(swell, 1, swell);
  });
  // The radius lies between the creases at 1 and the bulges at 1.04, so the band's thickness
  // bridges the pleats.
  const Mesh band = Torus(kRadius * 1.035f, .011f, 48).Move(kUp * (kHeight - .085f));
  return Node()
      .Add(velvet.Paint(Hex(0xF888B4)).Move(kUp * kFloorY), kMatte)
      .Add(Mesh(band).Paint(kGold).Move(kUp * kFloorY), kMetal);
}

// Takes the model by value, so that naming its root leaves the caller's node as it was.
void Write(const std::filesystem::path& assets, const std::string& name, Node model) {
  model.name = "Prop";
  WriteModel(assets, "props/" + name, {model});
}

}  // namespace

void WriteProps(const std::filesystem::path& assets) {
  constexpr std::pair<const char*, Node (*)()> kProps[] = {{"sun_hat", SunHat},
                                                           {"witch_hat", WitchHat},
                                                           {"flower_crown", FlowerCrown},
                                                           {"earmuffs", Earmuffs},
                                                           {"headphones", Headphones},
                                                           {"heart_shades", HeartShades},
                                                           {"star_shades", StarShades},
                                                           {"mask", Masquerade},
                                                           {"moustache", Moustache},
                                                           {"lei", Lei},
                                                           {"pearls", Pearls},
                                                           {"jewels", Jewels},
                                                           {"scarf", Scarf},
                                                           {"bow_tie", BowTie},
                                                           {"wings", Wings}};
  // A prop's name serves for both its model under props and its picture, so it must be unique in
  // the table.
  ParallelFor(std::size(kProps), [&](int i) {
    const auto& [name, make] = kProps[i];
    Node prop = make();
    // Written before the tilt below, which is for the picture alone; the model must keep the pose
    // that fits her head.
    Write(assets, name, prop);
    // A hat that is tipped back would show only its brim.
    if (make == SunHat || make == WitchHat) prop.pose.rotation = Euler({-34, 0, 0});
    Sticker(Photograph(prop, kPictureSize), kPictureBorder)
        .WritePng(assets / "pictures/battle" / (std::string(name) + ".png"));
  });
  Write(assets, "pouf", Pouf());
}

}  // namespace art
