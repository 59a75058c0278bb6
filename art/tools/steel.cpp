/*
 * Builds the tweezers and the lash curler, each in an open and a closed shape. Both shapes come
 * from the same function with a different gap or squeeze, so their vertices match and the closed
 * one can be a morph of the open one. The tweezers' tips meet at the origin, with the handle down
 * negative y.
 */
#include "art/tools/catalogue.h"
#include "art/tools/tool.h"

namespace art {
namespace {

struct TweezerStyle {
  Material arms;
  Material grip;
  Outline emblem;
  float tipRadius;
  float hook = 0;  ///< How far the handle stands to the side of a curved tip.
};

Node Tweezers(std::string name, const TweezerStyle& style) {
  constexpr float kLength = 72;
  const Spline<float> girth{style.tipRadius, 1.5f, 2.3f, 2.5f, 2.4f, 2.2f, 2.3f};
  const auto pair = [&](float gap, float from, float to, float extra) {
    // Half the distance between the arms, from tip to handle end. With no gap the tips' centre
    // lines are one tip radius from the middle, so they just meet. The last three values ignore
    // the gap, which keeps the joined end still.
    const Spline<float> apart{
        style.tipRadius + gap, 3.2f + gap * 0.8f, 4.8f + gap * 0.6f, 4.6f + gap * 0.4f, 3.4f, 2, 1.2f};
    Mesh arms;
    for (const float side : {-1, 1}) {
      const auto path = [&](float share) {
        const float t = mix(from, to, share);
        // The sidestep is 0 at the tip and soon levels off: a hook of 9 gives about 5.3 at t = 0.1
        // and 8.9 at t = 0.5.
        return vec3(side * apart(t) + style.hook * (1 - std::exp(-t * 9)), -kLength * t, 0);
      };
      const auto radius = [&](float share) { return girth(mix(from, to, share)) + extra; };
      arms.Append(Sweep(path, radius, {.steps = 20, .sides = 10, .flatten = 0.6f}));
    }
    return arms;
  };
  const auto part = [&](float from, float to, float extra) {
    return pair(1.6f, from, to, extra).AddMorph("Close", pair(0, from, to, extra));
  };
  Node tool{std::move(name)};
  // The grip follows the same curve as the arms from 30% to 62% of the length, 0.6 thicker, so it
  // stays round them as they close.
  tool.Add(part(0, 1, 0), style.arms).Add(part(0.3f, 0.62f, 0.6f), style.grip);
  return tool.Add(Extrude(style.emblem, 5, 1.2f).Move({style.hook, -kLength + 3, 0}), style.grip);
}

/// A point of the curler's jaws, which follow a shut lid: `across` runs from -1 to 1.
vec3 OnJaw(float across, float lift) { return {25 * across, lift + 6.5f * across * across, 7 * across * across}; }

Mesh JawBar(float lift, float radius, float flatten, float reach = 1) {
  return Sweep([=](float t) { return OnJaw(reach * (2 * t - 1), lift); }, radius, {.sides = 10, .flatten = flatten});
}

/// The curler's parts at a squeeze from 0 to 1: its frame, its pad and its grips.
std::array<Mesh, 3> CurlerParts(float squeeze) {
  constexpr vec3 kPivot{0, -38, -3};
  // Squeezing lifts the pad from -8 to -1.6, towards the fixed upper bar at 2, while the lever
  // turns from 3 to -9 degrees about the pivot.
  const float pad = mix(-8.0f, -1.6f, squeeze);
  const Pose lever{kPivot, Euler({0, 0, mix(3.0f, -9.0f, squeeze)})};

  const Spline<vec3> post{OnJaw(1, 2), OnJaw(1, -11), {17, -18, 2}, {6, -27, -2}, kPivot};
  const Spline<vec3> shank{{0, 0, 0}, {5, -9, 0}, {9, -20, 0}};
  Mesh frame = Sweep(post, 1.1f, {.steps = 20}).Append(Sweep(shank, 1.3f, {.steps = 6}).Place(lever));
  // Only one side has been built so far. The mirroring comes before the parts on the middle line
  // are added, since those would be doubled.
  frame.Append(Capsule(OnJaw(0.35f, pad - 2), {0, pad - 16, -3}, 0.8f)).AddMirrorX();
  frame.Append(Capsule({0, pad - 16, -3}, kPivot, 1)).Append(Ellipsoid({3, 3, 2.2f}, 12).Move(kPivot));
  frame.Append(JawBar(2, 2, 0.4f)).Append(JawBar(pad - 1.7f, 1.4f, 0.9f));
  const Mesh grips =
      Piping(Circle(7, 24), 1.9f, true, 10).Scale({1, 1.2f, 1}).Move({12, -28, 0}).Place(lever).AddMirrorX();
  return {frame, JawBar(pad, 1.5f, 0.8f, 0.92f), grips};
}

Node Curler() {
  const Material materials[] = {Gilt("Frame"), Plastic("Pad", kRose), Plastic("Grip", kRose)};
  auto open = CurlerParts(0), shut = CurlerParts(1);
  Node tool{"curler"};
  // Materials are matched by position, so their order has to be that of CurlerParts: frame, pad,
  // grips.
  for (size_t i = 0; i < open.size(); ++i) tool.Add(open[i].AddMorph("Squeeze", shut[i]), materials[i]);
  return tool;
}

}  // namespace

std::vector<Node> SteelTools() {
  const Outline star = RoundCorners(Star(9), 1.5f, 2, true);
  return {Tweezers("remover_tweezers_0", {Steel("Arms"), Plastic("Grip", kMint), Circle(4.5f, 16), 0.9f}),
          Tweezers("remover_tweezers_1", {Steel("Arms"), Plastic("Grip", kRose), Heart(15), 0.9f}),
          Tweezers("remover_tweezers_2", {Gilt("Arms"), Plastic("Grip", kPlum), star, 0.9f}),
          Tweezers("adder_tweezers", {Gilt("Arms"), Plastic("Grip", kLilac), Scalloped(6.5f, 6, 1.3f), 0.4f, 9}),
          Curler()};
}

}  // namespace art
