/*
 * Builds the room's furnishings from simple meshes: each public function fills an empty Prop with
 * pairs of mesh and coat and returns it, so calls share no state. +y is up and -z points at the
 * viewer, so of two layers the one with the smaller z is in front. Wall pieces have the wall at z
 * = 0 and stack their layers out from it, while floor pieces stand on y = 0. Shelf and Trolley are
 * both stocked through Bottles, which chooses a Bottle for each place.
 */
#include "art/salon/furniture.h"

namespace art {
namespace {

constexpr float kBottleSpacing = 0.085f;

/// One of five kinds: a pump bottle, a jar, a perfume, a nail polish or a tube.
Prop Bottle(int kind, Color color) {
  const auto turned = [](const Outline& profile) { return Lathe(RoundCorners(profile, 0.012f, 2), 10); };
  const auto cap = [](float radius, float from, float to) {
    return Lathe({{radius, from}, {radius, to - 0.004f}, {radius - 0.004f, to}, {0, to}}, 8);
  };
  Prop bottle;
  switch (kind) {
    case 0:
      return bottle.Add(turned({{0.028f, 0}, {0.028f, 0.115f}, {0, 0.125f}}), Gloss(color))
          .Add(Lathe({{0.029f, 0.03f}, {0.029f, 0.08f}}, 10), kPorcelain)
          .Add(cap(0.009f, 0.12f, 0.155f).Append(Capsule(kUp * 0.155f, {-0.025f, 0.152f, 0}, 0.006f, 5)), kBrass);
    case 1:
      return bottle.Add(turned({{0.028f, 0}, {0.037f, 0.012f}, {0.035f, 0.05f}}), Gloss(color))
          .Add(cap(0.037f, 0.048f, 0.07f), kPorcelain);
    case 2:
      // Lifted by 0.039, less than its half height of 0.042, so the round body sinks 0.003 into
      // the shelf instead of balancing on a point.
      return bottle.Add(Ellipsoid({0.038f, 0.042f, 0.024f}, 10).Move(kUp * 0.039f), Gloss(color))
          .Add(cap(0.009f, 0.075f, 0.095f).Append(Sphere(0.015f, 6).Move(kUp * 0.105f)), kBrass);
    case 3:
      return bottle.Add(turned({{0.027f, 0}, {0.023f, 0.048f}, {0, 0.052f}}), Gloss(color))
          .Add(cap(0.011f, 0.048f, 0.105f), Gloss(kPlum));
    default:
      return bottle.Add(cap(0.02f, 0, 0.028f), kPorcelain)
          .Add(Lathe({{0.021f, 0.026f}, {0.026f, 0.08f}, {0.031f, 0.135f}}, 10).Deform([](vec3 p) {
            // Flattens the tube toward its crimped end: depth is scaled by 0.93 at y = 0.026 but
            // by 0.03 at y = 0.135. Above y = 0.138 the factor would turn negative, so a longer
            // tube needs a gentler slope.
            return p * vec3(1, 1, 1.15f - p.y * 8.3f);
          }),
               Gloss(color));
  }
}

// Sets as many bottles as fit, centred on x = 0: a width of 0.27 holds three, at -0.085, 0 and
// 0.085, and a width below one spacing gives an empty row. `stock` needs at least one colour,
// since its size is a divisor.
Prop Bottles(float width, const std::vector<Color>& stock, int seed) {
  const int count = static_cast<int>(width / kBottleSpacing);
  Prop row;
  for (int i = 0; i < count; ++i) {
    // The seed shifts the kind by two and the colour by one: seed 0 begins with kinds 0, 1, 2 and
    // seed 1 with 2, 3, 4.
    row.Add(Bottle((2 * seed + i) % 5, stock[(seed + i) % stock.size()]),
            {.position = kRight * kBottleSpacing * (i - (count - 1) / 2.0f)});
  }
  return row;
}

/// `count` points at even distances round a closed outline, placed alike on its left and right.
Outline SpacedAround(Outline outline, int count) {
  // Starts the walk at the top middle, from where equal steps reach mirrored places on both sides
  // of a symmetric outline. `outline` is a copy, so the caller's order is kept.
  std::ranges::rotate(outline, std::ranges::max_element(outline, {}, [](vec2 p) { return p.y - std::abs(p.x); }));
  outline.push_back(outline.front());
  std::vector<float> reached{0};
  for (size_t i = 1; i < outline.size(); ++i) reached.push_back(reached.back() + distance(outline[i - 1], outline[i]));
  Outline points;
  for (int i = 0; i < count; ++i) {
    const float wanted = reached.back() * i / count;
    // `wanted` is at least 0 and below the full length, so `to` is never 0 or past the end. The
    // edge that ends there is longer than zero even if the outline repeats a point, which keeps
    // the division valid.
    const size_t to = std::ranges::upper_bound(reached, wanted) - reached.begin();
    points.push_back(mix(outline[to - 1], outline[to], (wanted - reached[to - 1]) / (reached[to] - reached[to - 1])));
  }
  return points;
}

}  // namespace

// The outline must be centred on the origin, because `half`, the streaks and the halo are measured
// from there.
Prop Mirror(const Outline& outline, const Coat& frame, int bulbs) {
  constexpr float kGlass = -0.05f;
  vec2 half(0);
  for (const vec2 point : outline) half = glm::max(half, glm::abs(point));
  Prop mirror;
  // It gives back the room's lilac, not a sky: in a close-up its glass is all there is above her hair.
  mirror.Add(Panel(outline).Move(kForward * kGlass).Paint([&](const Vertex& v) {
    return mix(Hex(0xF6EAFB), Hex(0xE2D8F4), Saturate(0.5f + 0.55f * (v.position.y - 0.4f * v.position.x) / half.y));
  }),
             Glow(kWhite));
  for (const auto& [offset, length] : {std::pair(0.0f, 0.3f), {0.075f, 0.17f}}) {
    const vec3 centre(-0.45f * half.x + offset, 0.5f * half.y - offset * 0.4f, kGlass - 0.003f);
    mirror.Add(Panel(Rectangle({length * 0.11f, length}, 0.02f)).Turn({0, 0, -38}).Move(centre), Glow(Hex(0xF4FCFF)));
  }
  // Flattened before it is moved; the other way round, the scale would also pull the frame from z
  // = -0.05 back to -0.035.
  mirror.Add(Piping(outline, bulbs ? 0.045f : 0.028f, true, 8).Scale({1, 1, 0.7f}).Move(kForward * kGlass), frame);
  if (!bulbs) mirror.Add(Piping(outline, 0.012f, true, 4).Scale(0.93f).Move(kForward * -0.055f), kLamplight);
  for (const vec2 point : SpacedAround(outline, bulbs)) {
    mirror.Add(Sphere(0.031f, 9).Move({point, kGlass - 0.045f}), kLamplight);
  }
  return mirror.Halo({0, 0}, half * 1.75f, Hex(0xFFFBEE, 0.9f));
}

Prop Shelf(float width, const Coat& board, const std::vector<Color>& stock, int seed) {
  // Drawn with x as the reach from the wall; the quarter turn carries x = -0.11 to z = -0.11. It
  // is moved off centre before the mirroring, or both brackets would share one place.
  const Outline bracket = RoundCorners({{0, -0.1f}, {-0.03f, -0.03f}, {-0.11f, -0.02f}}, 0.05f);
  return Prop()
      .Add(RoundedBox({width, 0.03f, 0.15f}, 0.014f, 1, 0.1f).Move({0, -0.015f, -0.075f}), board)
      .Add(Piping(bracket, 0.007f, false, 4).Turn({0, -90, 0}).Move(kRight * width * 0.33f).AddMirrorX(), kBrass)
      .Add(Bottles(width - 0.02f, stock, seed), {.position = kForward * -0.08f})
      .WallShadow({0, -0.04f}, {width * 0.68f, 0.1f});
}

Prop Picture(const Drawing& drawing, const Coat& frame, Color paper, Color ink) {
  const Outline outline = Rectangle({0.34f, 0.4f}, 0.04f);
  Prop picture;
  picture.Add(Panel(outline).Move(kForward * -0.02f), Glow(paper));
  picture.Add(Piping(outline, 0.016f).Move(kForward * -0.02f), frame);
  for (const Outline& line : drawing) {
    // A drawing one unit wide shrinks to 0.27, inside the 0.34 of the paper, and its strokes thin
    // with it from 0.02 to 0.0054.
    picture.Add(Piping(line, 0.02f, false, 4).Scale(0.27f).Move(kForward * -0.024f), Glow(ink));
  }
  return picture.WallShadow({0, -0.03f}, {0.3f, 0.35f});
}

Prop Bunting(float width, const std::vector<Color>& colors) {
  constexpr int kPennants = 11;
  constexpr float kSag = 0.2f, kDrop = 0.16f;
  const auto cord = [=](float t) { return vec3(width * (t - 0.5f), -4 * kSag * t * (1 - t), -0.02f); };
  Prop bunting;
  bunting.Add(Sweep(cord, [](float) { return 0.006f; }, {.steps = kPennants, .sides = 3, .capped = false}), kPorcelain);
  for (int i = 0; i < kPennants; ++i) {
    const vec3 tip = cord((i + 0.5f) / kPennants) - kUp * kDrop;
    // Covers 0.1 to 0.9 of the pennant's share of the cord, which leaves a gap to each neighbour,
    // and narrows toward the tip. Stopping at 0.96 keeps a short lower edge instead of collapsing
    // it to a point. The middle pennant, i = 5, aims at y = -0.2 - 0.16 = -0.36.
    const auto cloth = [&](float u, float v) {
      return mix(cord((i + mix(0.1f, 0.9f, u)) / kPennants), tip, 0.96f * v);
    };
    bunting.Add(Grid(1, 1, cloth), Glow(colors[i % colors.size()]));
  }
  return bunting;
}

Prop Cabinet(float width, Color paint, const Coat& trim) {
  constexpr float kDepth = 0.3f, kLegs = 0.14f, kBody = kCabinetHeight - kLegs - 0.03f;
  // The width has to give at least two flutes, as `flutes - 1` is a divisor below. A width of 1
  // gives 16, from x = -0.45 to 0.45.
  const int flutes = static_cast<int>(width / 0.06f);
  Prop cabinet;
  cabinet.Add(RoundedBox({width, kBody, kDepth}, 0.03f, 1).Move(kUp * (kLegs + kBody / 2)), {paint});
  cabinet.Add(
      RoundedBox({width + 0.04f, 0.035f, kDepth + 0.05f}, 0.016f, 1, 0.15f).Move(kUp * (kCabinetHeight - 0.017f)),
      kPorcelain);
  for (int i = 0; i < flutes; ++i) {
    const vec3 foot((width - 0.1f) * (i / (flutes - 1.0f) - 0.5f), kLegs + 0.05f, 0.008f - kDepth / 2);
    cabinet.Add(Capsule(foot, foot + kUp * (kBody - 0.1f), 0.026f, 6), {mix(paint, kWhite, 0.15f)});
  }
  for (const float z : {-0.1f, 0.1f}) {
    cabinet.Add(Capsule({width / 2 - 0.05f, 0.01f, z}, {width / 2 - 0.07f, kLegs, z}, 0.014f, 6).AddMirrorX(), trim);
  }
  cabinet.Add(Sphere(0.02f, 8).Move({width * 0.36f, kLegs + kBody * 0.6f, -kDepth / 2 - 0.03f}).AddMirrorX(), trim);
  return cabinet.FloorShadow({width * 0.66f, 0.3f});
}

Prop Trolley(const Coat& frame, Color trays, const std::vector<Color>& stock) {
  constexpr float kRadius = 0.16f;
  const Outline tray{{0, 0},     {kRadius, 0}, {kRadius, 0.04f}, {kRadius - 0.012f, 0.04f}, {kRadius - 0.014f, 0.015f},
                     {0, 0.015f}};
  Prop trolley;
  for (const int level : {0, 1}) {
    const vec3 base = kUp * (0.16f + 0.3f * level);
    trolley.Add(Lathe(RoundCorners(tray, 0.008f, 1), 18).Move(base), Gloss(trays));
    // The level doubles as the seed, so the two trays differ. The lift of 0.015 is the thickness
    // of the tray's floor.
    trolley.Add(Bottles(0.27f, stock, level), {.position = base + kUp * 0.015f});
  }
  Outline hoop = Arch({2 * kRadius + 0.016f, 0.76f});
  trolley.Add(Piping(hoop, 0.009f).Move(kUp * 0.45f), frame);
  for (const float z : {-0.09f, 0.09f}) {
    trolley.Add(Capsule({0.1f, 0.05f, z}, {0.09f, 0.16f, z}, 0.007f, 5).AddMirrorX(), frame);
    trolley.Add(Sphere(0.026f, 8).Move({0.1f, 0.03f, z}).AddMirrorX(), Gloss(kPlum));
  }
  return trolley.FloorShadow({0.27f, 0.25f});
}

Prop SideTable(const Coat& legs, const Prop& ornament) {
  Prop table;
  table.Add(Cylinder(0.2f, 0.03f, 0.012f).Move(kUp * (kTableHeight - 0.03f)), kPorcelain);
  for (const float turn : {0, 120, 240}) {
    table.Add(Capsule({0, 0.01f, 0.17f}, {0, kTableHeight - 0.03f, 0.09f}, 0.012f, 6).Turn({0, turn, 0}), legs);
  }
  return table.Add(ornament, {.position = kUp * kTableHeight}).FloorShadow({0.28f, 0.26f});
}

Prop Towels(Color color) {
  constexpr float kRadius = 0.045f;
  Outline spiral;
  for (int i = 0; i < 20; ++i) spiral.push_back(OnCircle(i * 0.6f) * (kRadius * 0.042f * (i + 1)));
  Prop towels;
  // Counted in radii. Two rolls touch at x = 0 and the third rests in the groove between them,
  // about 1.97 from either centre. At z = -2 the front ends lie at -0.09, where the spirals are
  // drawn.
  for (const vec3 place : {vec3(-1, 1, -2), vec3(1, 1, -2), vec3(0, 2.7f, -2)}) {
    const Color cloth = place.x == 0 ? color : kWhite;
    towels.Add(Cylinder(kRadius, 0.18f, 0.012f, 12).Turn({90, 0, 0}).Move(place * kRadius), {cloth});
    towels.Add(Piping(spiral, 0.003f, false, 3).Move(place * kRadius), {Shade(cloth, 0.8f)});
  }
  return towels;
}

Prop Fountain() {
  constexpr Color kWater = Hex(0x8FE3F0);
  Prop fountain;
  float foot = 0;
  for (const float radius : {0.32f, 0.2f, 0.11f}) {
    // Each bowl stands in the one before: `foot` is 0, 0.13 and 0.34, and `rim` 0.16, 0.37 and
    // 0.58. A foot of exactly 0 marks the lowest bowl, which is shorter and has no falling water.
    const float rim = foot + (foot == 0 ? 0.16f : 0.24f);
    const Outline bowl{{radius * 0.3f, foot}, {radius * 0.2f, rim - 0.13f}, {radius, rim - 0.09f},
                       {radius, rim},         {radius - 0.03f, rim},        {radius - 0.035f, rim - 0.04f}};
    fountain.Add(Lathe(RoundCorners(bowl, 0.04f, 2), 20), kPorcelain);
    fountain.Add(Panel(Circle(radius - 0.02f, 20)).Turn({90, 0, 0}).Move(kUp * (rim - 0.02f)), Glow(kWater));
    // Ends at `foot`, 0.01 under the water of the bowl below, and inside that bowl's rim: the
    // middle bowl's streams land at 0.255, within 0.32.
    const Spline<vec3> fall{{radius - 0.03f, rim, 0}, {radius + 0.03f, rim - 0.04f, 0}, {radius + 0.055f, foot, 0}};
    for (int i = 0; foot > 0 && i < 7; ++i) {
      fountain.Add(Sweep(fall, 0.007f, {.steps = 5, .sides = 4, .capped = false}).Turn({0, i * 360 / 7, 0}),
                   Glow(mix(kWater, kWhite, 0.5f)));
    }
    foot = rim - 0.03f;
  }
  return fountain.Add(Sphere(0.04f, 10).Move(kUp * (foot + 0.04f)), kBrass).FloorShadow({0.42f, 0.42f});
}

Prop Balloons(const std::vector<Color>& colors) {
  const Spline<vec2> profile{{0, 0}, {0.07f, 0.06f}, {0.11f, 0.16f}, {0.08f, 0.245f}, {0, 0.275f}};
  Prop bunch;
  for (int i = 0; i < std::ssize(colors); ++i) {
    const vec2 out = OnCircle(i * 2.4f) * 0.15f;
    const vec3 knot(out.x, 0.95f + 0.11f * i, out.y);
    // The profile begins at the knot, so the balloon sits on the end of its string and leans the
    // same way.
    bunch.Add(Lathe(profile.Sample(10), 14).Place({knot, UpTo(knot)}), Gloss(colors[i]));
    bunch.Add(Capsule(kUp * 0.05f, knot, 0.003f, 3), {kWhite});
  }
  return bunch.Add(RoundedBox(vec3(0.11f), 0.02f).Move(kUp * 0.055f), kBrass).FloorShadow({0.18f, 0.18f});
}

}  // namespace art
