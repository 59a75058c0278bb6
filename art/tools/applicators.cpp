/*
 * Builds five tools from turned, swept and extruded meshes and returns them as a list of nodes.
 * The builders share one frame: the working end lies at or near the origin, the body hangs down
 * negative y, and labels and emblems face negative z. The glue tube carries its squeezed shape as
 * a morph, while the spray's pump is a child node of its own. The order of steps matters where a
 * mesh is bent before it is moved.
 */
#include "art/tools/catalogue.h"
#include "art/tools/tool.h"

namespace art {
namespace {

// The arc takes 13 points from 0.83 pi to 2.17 pi, about 241 degrees, and leaves its gap at the
// top, where the first point makes the tip.
Outline Drop(float radius) {
  Outline drop{{0, radius * 1.9f}};
  for (int i = 0; i <= 12; ++i) drop.push_back(OnCircle(kPi * (0.83f + 1.34f * i / 12)) * radius);
  return drop;
}

/// The bottle stands aside from its spout, so that it does not hide the foam.
Node Spray() {
  constexpr vec3 kAxis{13, -6, 0};
  constexpr float kRadius = 11;
  Node tool{"spray"};
  tool.Add(Turned({{0, -62}, {kRadius, -62}, {kRadius, -21}, {5, -17}, {5, -13}}, 4).Move(kAxis),
           Plastic("Bottle", kMint));
  tool.Add(Ferrule(-17, -10, 6, 5.6f).Append(Cylinder(1.8f, 9, 0.3f, 10).Move(kUp * -10.0f)).Move(kAxis),
           Gilt("Collar"));
  tool.Add(Turned({{kRadius, -53}, {kRadius + 0.3f, -53}, {kRadius + 0.3f, -29}, {kRadius, -29}}, 0.1f).Move(kAxis),
           Plastic("Label", kWhite));
  for (const vec3 bubble : {vec3(-1.5f, -43, 4), vec3(3.6f, -37.5f, 2.4f), vec3(-1, -34.5f, 1.5f)}) {
    Mesh ring = Piping(Circle(bubble.z, 18), 0.5f).Move({bubble.x, bubble.y, 0});
    // Wraps the ring round the label, whose radius is 11.3: at x = 0 it shifts by -11.3 in z, at x
    // = 6 by about -9.6. It has to come before the move to kAxis, because the root is taken about
    // x = 0.
    ring.Deform([](vec3 p) { return p - kForward * std::sqrt((kRadius + 0.3f) * (kRadius + 0.3f) - p.x * p.x); });
    tool.Add(ring.Move(kAxis), Plastic("Pump", kRose));
  }
  const Spline<vec3> spout{kAxis + vec3(0, 1, 0), kAxis + vec3(-7, 2.5f, 0), {0, -0.5f, 0}};
  tool.AddChild("Pump")
      .Add(Turned({{0, -5}, {4.4f, -5}, {4.6f, 2}, {6.2f, 4.5f}, {0, 5}}, 1.5f).Move(kAxis), Plastic("Pump", kRose))
      .Add(Sweep(spout, Spline{2.8f, 2.1f, 1.5f}, {.steps = 6, .sides = 12}), Plastic("Pump", kRose));
  return tool;
}

Node GlueTube() {
  constexpr float kShoulder = -20, kCrimp = -62;
  // Here t runs from 0 at the round shoulder to 1 at the crimp, where the depth is down to 0.5. A
  // dent takes twice the share off the depth that it takes off the width. The fract sends u = 1
  // back to 0, so the seam closes exactly.
  const auto body = [](float squeeze, float from, float to, float extra) {
    return Grid(24, 16, [=](float u, float v) {
      const float t = mix(from, to, v);
      const float dent = squeeze * Bell(t - 0.5f, 0.22f);
      const vec2 radii = vec2(mix(7.0f, 10.5f, t), 7 - 6.5f * t * t) * (1.0f - dent * vec2(0.25f, 0.5f));
      const vec2 around = OnCircle(glm::fract(u) * kTau) * (radii + extra);
      return vec3(around.x, mix(kShoulder, kCrimp, t), around.y);
    });
  };
  // Both shapes come from the same grid over the same range, so their vertices correspond one to
  // one, as a morph needs.
  const auto squeezed = [&](float from, float to, float extra) {
    return body(0, from, to, extra).AddMorph("Squeeze", body(1, from, to, extra));
  };
  // The mark sits at t = 0.5, where the label is 5.375 + 0.25 = 5.625 deep, hence -5.6; its
  // squeezed copy moves in with the dent.
  const auto mark = [](float depth) { return Emblem(Drop(3), {0, -41, depth}); };
  Node tool{"glue_tube"};
  tool.Add(squeezed(0, 1, 0).Append(Turned({{7, kShoulder - 1}, {7, kShoulder + 1}, {3, kShoulder + 3}}, 1)),
           Plastic("Tube", kLilac));
  tool.Add(squeezed(0.2f, 0.75f, 0.25f), Plastic("Label", kWhite));
  tool.Add(Turned({{3.4f, -18}, {3.4f, -13}, {2, -12}, {0.6f, 0}, {0, 0}}), Plastic("Label", kWhite));
  tool.Add(mark(-5.6f).AddMorph("Squeeze", mark(-3.2f)), Plastic("Crimp", kRose));
  for (int i = -5; i <= 5; ++i) {
    tool.Add(Capsule({i * 1.95f, kCrimp, 0}, {i * 1.95f, kCrimp - 3, 0}, 1.2f, 6), Plastic("Crimp", kRose));
  }
  return tool;
}

Node Spreader() {
  const Outline blade = RoundCorners({{-1.8f, -19}, {1.8f, -19}, {6, -7}, {6, 1}, {-6, -1}, {-6, -8}}, 3.5f, 3, true);
  Node tool{"glue_spreader"};
  tool.Add(Handle(-76, -24, 3.4f, 2.2f), Plastic("Handle", kWhite));
  tool.Add(Extrude(blade, 1.6f, 0.6f), Plastic("Blade", kRose)).Add(Ferrule(-25, -17, 2.5f, 2.2f), Gilt("Ferrule"));
  for (const float y : {-34, -38, -42}) tool.Add(Torus(3.1f, 0.7f, 16, 6).Move(kUp * y), Plastic("Blade", kRose));
  return tool;
}

/// The game recolours the second material.
Node Eyeliner() {
  Node tool{"eyeliner"};
  // Barrel goes in before Ink to keep Ink second; the nib and the cap at the foot share that
  // material.
  tool.Add(Turned({{0, -70}, {3.7f, -70}, {3.9f, -26}, {3, -17}, {1.7f, -8}, {0, -8}}, 1.5f), Plastic("Barrel", kPlum));
  tool.Add(Turned({{1.3f, -9}, {1.25f, -5}, {0.15f, 0}, {0, 0}}, 2), Plastic("Ink", Hex(0x241826)));
  tool.Add(Turned({{0, -82}, {3.7f, -82}, {3.7f, -69}}, 2.5f), Plastic("Ink", Hex(0x241826)));
  tool.Add(Ferrule(-28, -23, 4, 3.8f).Append(Ferrule(-71, -68, 3.9f, 3.9f)), Gilt("Trim"));
  return tool.Add(Emblem(Star(2.8f, 4, 0.4f), {0, -38, -3.5f}), Gilt("Trim"));
}

Node Lipstick() {
  constexpr float kRadius = 5, kBase = -20;
  Mesh bullet = Lathe(RoundCorners({{kRadius, kBase}, {kRadius, -10}, {kRadius * 0.92f, 0}, {0, 0}}, 2, 4), 24);
  // Cuts the top aslant and fades the shift out to nothing at kBase, so the foot stays in the
  // sleeve. At y = 0 and z = 0, x = 4.6 rises by 1.95 and x = -4.6 sinks by 4.95.
  bullet.Deform([](vec3 p) {
    const float slant = 0.75f * p.x + 0.55f * p.z;
    return p + kUp * (slant - 1.5f) * (1 - p.y / kBase);
  });
  Node tool{"lipstick"};
  tool.Add(RoundedBox({16, 27, 16}, 3, 3).Move(kUp * -48.5f), Plastic("Case", kPlum));
  tool.Add(bullet, {"Bullet", kRose, 0.35f});
  tool.Add(Ferrule(-34, kBase + 1, 6.2f, 6), Gilt("Sleeve"));
  tool.Add(RoundedBox({16.6f, 4, 16.6f}, 1.8f).Move(kUp * -35.0f), Gilt("Sleeve"));
  return tool.Add(Emblem(Heart(8), {0, -49, -8}), Gilt("Sleeve"));
}

}  // namespace

std::vector<Node> Applicators() { return {Spray(), GlueTube(), Spreader(), Eyeliner(), Lipstick()}; }

}  // namespace art
