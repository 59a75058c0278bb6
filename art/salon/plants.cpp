/*
 * Grows the plants and flower pieces out of two building blocks, Leaf and Flower. A part is
 * modelled once facing -z, toward the viewer, then turned about the y axis and added to its plant,
 * so bending and tilting must come before that turn. The three floor plants begin with Pot, and
 * their stems start below its soil to hide the cut ends. Leaves carry their own painted greens, so
 * they are added with a white or glossy white coat.
 */
#include "art/salon/plants.h"

namespace art {
namespace {

constexpr Color kDarkLeaf = Hex(0x4DB489);
constexpr Color kLightLeaf = Hex(0xA6E8A8);
constexpr Coat kStem{Hex(0x5FAE7C)};
// In degrees. Steps of this angle never line up after a few turns, so successive leaves don't hide
// one another.
constexpr float kGoldenAngle = 137.5f;
constexpr float kPotHeight = 0.28f;

/// Grows along +y from the origin and bends over toward -z.
Mesh Leaf(float length, float width, float droop, int steps = 6) {
  // The tip sinks as it bends: with length 1 and droop 0.5 it ends at y = 0.85, z = -0.5.
  const auto spine = [=](float t) { return vec3(0, t - 0.3f * droop * t * t, -droop * t * t) * length; };
  // Full width halfway along and none at the ends. The max guards against a tiny negative from
  // rounding, for which a fractional power is not a number.
  const auto outline = [=](float t) { return width / 2 * std::pow(std::max(0.0f, 4 * t * (1 - t)), 0.7f); };
  return Sweep(spine, outline, {.steps = steps, .sides = 4, .flatten = 0.12f, .capped = false})
      .Paint([](const Vertex& v) { return mix(kDarkLeaf, kLightLeaf, v.uv.y * 0.8f); });
}

/// Two whorls of petals round a heart, facing -z.
Prop Flower(float radius, Color color) {
  Prop flower;
  for (const float size : {1.0f, 0.62f}) {
    Mesh whorl = Grid(20, 2, [&](float u, float v) {
      // The sine has five humps round the circle, one to a petal, with the reach falling to 0.72
      // between them. The `size * 5` below turns the small whorl about half a petal against the
      // large one, so that its petals cover the gaps.
      const float reach = v * size * (0.72f + 0.28f * std::abs(std::sin(u * kPi * 5)));
      return vec3(OnCircle(u * kTau + size * 5) * reach, -0.35f * reach * v - 0.5f * (1 - size)) * radius;
    });
    whorl.Paint([&](const Vertex& v) { return mix(Shade(color, 0.9f), mix(color, kWhite, 0.35f), v.uv.y); });
    flower.Add(whorl, {kWhite});
  }
  return flower.Add(Sphere(radius * 0.2f, 5).Move(kForward * radius * -0.28f), {kGold});
}

Prop Pot(const Coat& coat) {
  const Outline profile{{0.1f, 0}, {0.155f, 0.13f}, {0.15f, kPotHeight}, {0.125f, kPotHeight}, {0.125f, 0.24f}};
  return Prop()
      .Add(Lathe(RoundCorners(profile, 0.05f), 18), coat)
      .Add(Panel(Circle(0.13f, 12)).Turn({90, 0, 0}).Move(kUp * 0.25f), {Hex(0x8A5F52)})
      .FloorShadow({0.28f, 0.26f});
}

}  // namespace

Prop RubberPlant(const Coat& pot) {
  constexpr int kLeaves = 15;
  Prop plant = Pot(pot);
  for (int i = 0; i < kLeaves; ++i) {
    const float up = static_cast<float>(i) / (kLeaves - 1);
    const vec3 joint(0, mix(0.4f, 0.82f, up), mix(-0.09f, -0.03f, up));
    const Spline stalk{vec3(0, 0.24f, -0.02f), vec3(0, joint.y - 0.08f, joint.z * 0.5f), joint};
    Prop shoot;
    shoot.Add(Sweep(stalk, 0.006f, {.steps = 3, .sides = 4, .capped = false}), kStem);
    // Lower leaves lean outward by 48 degrees and the top one by 8, so the plant opens toward its
    // base.
    shoot.Add(Leaf(0.27f, 0.16f, 0.35f).Turn({mix(-48.0f, -8.0f, up), 0, 0}).Move(joint), Gloss(kWhite));
    plant.Add(shoot, {.rotation = Euler({0, i * kGoldenAngle, 0})});
  }
  return plant;
}

Prop Palm(const Coat& pot) {
  constexpr int kFronds = 8;
  constexpr int kPairs = 7;
  Prop plant = Pot(pot);
  for (int i = 0; i < kFronds; ++i) {
    const float height = 0.7f + 0.07f * i, reach = 0.42f - 0.03f * i;
    const Spline rib{vec3(0, 0.24f, 0), vec3(0, height * 0.7f, -reach * 0.2f), vec3(0, height * 0.97f, -reach * 0.55f),
                     vec3(0, height, -reach)};
    // The rib is painted before the leaves are appended, or it would repaint them too; the whole
    // frond then shares one white coat.
    Mesh frond = Sweep(rib, 0.005f, {.steps = 6, .sides = 3, .capped = false}).Paint(kStem.color);
    for (int pair = 0; pair < kPairs; ++pair) {
      const float along = static_cast<float>(pair) / (kPairs - 1), t = mix(0.35f, 1.0f, along);
      // Each leaf follows the rib's direction, taken from a point slightly further back. Mirroring
      // makes the opposite leaf and works because the rib still lies in the plane x = 0, before
      // the frond is turned.
      frond.Append(Leaf(mix(0.23f, 0.15f, along), 0.045f, 0.3f, 3)
                       .Turn({0, 0, mix(62.0f, 20.0f, along)})
                       .Place({rib(t), UpTo(rib(t) - rib(t - 0.05f))})
                       .AddMirrorX());
    }
    plant.Add(frond.Turn({0, i * kGoldenAngle, 0}), {kWhite});
  }
  return plant;
}

Prop Bamboo(const Coat& pot) {
  constexpr float kJoint = 0.2f;
  Prop plant = Pot(pot);
  for (int i = 0; i < 4; ++i) {
    Prop cane;
    // Canes have 4, 5, 6 and 7 segments, the lowest starting at y = 0.2, under the soil.
    for (int joint = 1; joint < 5 + i; ++joint) {
      const vec3 foot = kUp * kJoint * static_cast<float>(joint);
      cane.Add(Lathe({{0.02f, 0}, {0.015f, 0.02f}, {0.015f, kJoint - 0.02f}, {0.02f, kJoint}}, 7).Move(foot),
               Gloss(Hex(0xA5D272)));
      for (int leaf = 0; joint > 2 && leaf < 3; ++leaf) {
        const vec3 turn(-30 - 18 * leaf, (i + joint) * kGoldenAngle + 50 * leaf, 0);
        cane.Add(Leaf(0.22f, 0.05f, 0.3f, 3).Turn(turn).Move(foot + kUp * kJoint), {kWhite});
      }
    }
    const quat turn = Euler({5, i * kGoldenAngle, 0});
    // The offset and the 5 degree lean come from the same turn, so each cane leans away from the
    // middle of the pot.
    plant.Add(cane, {turn * kForward * 0.035f, turn});
  }
  return plant;
}

Prop Bouquet(const Coat& vase, const std::vector<Color>& petals) {
  constexpr int kFlowers = 9;
  constexpr vec3 kNeck{0, 0.17f, 0};
  Prop bouquet;
  bouquet.Add(Lathe(Spline<vec2>{{0.035f, 0}, {0.062f, 0.06f}, {0.03f, 0.15f}, {0.04f, 0.19f}}.Sample(8), 12), vase);
  bouquet.Add(Sphere(0.075f, 8).Move(kNeck + kUp * 0.09f), {kDarkLeaf});
  for (int i = 0; i < kFlowers; ++i) {
    // The square root spreads the flowers evenly over a disc, from 0.18 of its radius to 0.96.
    const vec2 spread = OnCircle(glm::radians(i * kGoldenAngle)) * std::sqrt((i + 0.3f) / kFlowers);
    // z stays between -0.9 and -0.3 before scaling, so no flower faces the wall. At unit length,
    // 0.095 sets each one just outside the green ball of 0.075.
    const vec3 out = glm::normalize(vec3(spread.x, 0.45f + spread.y * 0.7f, -0.6f + 0.3f * spread.y));
    bouquet.Add(Flower(0.048f, petals[i % petals.size()]), {kNeck + kUp * 0.09f + out * 0.095f, quat(-kForward, out)});
    bouquet.Add(Leaf(0.2f, 0.06f, 0.3f, 3).Turn({-35, i * kGoldenAngle, 0}).Move(kNeck), {kWhite});
  }
  return bouquet;
}

Prop HangingPlant(const Coat& pot) {
  Prop plant;
  plant.Add(Lathe(Spline<vec2>{{0, -0.12f}, {0.09f, -0.09f}, {0.12f, 0}}.Sample(5), 14), pot);
  plant.Add(Capsule({0.11f, 0, 0}, kUp * 0.35f, 0.004f, 4).AddMirrorX(), kOak);
  plant.Add(Capsule(kUp * 0.35f, kUp * kCeiling, 0.004f, 4), kOak);
  for (int i = 0; i < 7; ++i) {
    Mesh vine = Leaf(0.17f, 0.08f, 0.5f, 3).Turn({-20, 0, 0});
    // The remainder is taken before the sum, so the vines get 3, 6, 4, 7, 5, 3 and 6 leaves.
    for (int leaf = 0; leaf < 3 + i * 3 % 5; ++leaf) {
      vine.Append(
          Leaf(0.1f, 0.06f, 0.2f, 3).Turn({0, 0, leaf % 2 ? 145 : -145}).Move({0, 0.04f - 0.06f * leaf, -0.13f}));
    }
    // Runs from -120 to 120 degrees, which leaves the back bare.
    plant.Add(vine.Turn({0, -120 + 40 * i, 0}), {kWhite});
  }
  return plant;
}

Prop Garland(const Spline<vec2>& line, int flowers, const std::vector<Color>& petals) {
  // Seeded with the flower count, so the same count gives the same scatter. Adding or reordering
  // draws changes the garland.
  Random random(flowers);
  Prop garland;
  for (int i = 0; i < flowers; ++i) {
    // Needs at least two flowers, since `flowers - 1` is a divisor; they run from one end of the
    // line to the other.
    const vec3 place = vec3(line(i / (flowers - 1.0f)), -0.1f) + random.InCube() * vec3(0.03f, 0.03f, 0.015f);
    const Prop flower = Flower(random.Range(0.05f, 0.078f), petals[i % petals.size()]);
    garland.Add(flower, {place, Euler(random.InCube() * vec3(20, 20, 180))});
    for (int leaf = 0; leaf < 2; ++leaf) {
      garland.Add(Leaf(0.14f, 0.06f, 0.1f, 3).Turn({0, 0, random.Range(0, 360)}).Move(place + kForward * 0.025f),
                  {kWhite});
    }
  }
  return garland;
}

}  // namespace art
