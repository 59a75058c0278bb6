// The picture of the end-of-day screen.

#include "art/kit/outlines.h"
#include "art/kit/photograph.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr int kPictureSize = 768;
constexpr float kBorder = 14;

/// Faces -z.
Mesh Coin() {
  Mesh coin = Cylinder(11, 3, 0.8f, 32).Turn({-90, 0, 0}).Paint(Hex(0xFFB92E));
  coin.Append(Piping(Circle(10), 1.3f).Move(kForward * -3.0f).Paint(Hex(0xFFE07A)));
  return coin.Append(Extrude(Heart(11), 1.6f, 0.6f).Move(kForward * -3.2f).Paint(Hex(0xFFF0A8)));
}

Mesh Coins() {
  Mesh coins;
  // A fixed seed gives the same heap on each run. The draws follow the order of the drops, so a
  // coin added early changes the tilt of those after it.
  Random random(5);
  const auto drop = [&](vec3 place, float tilt) {
    const vec3 turn = random.InCube() * vec3(tilt, tilt, 35);
    coins.Append(Coin().Turn(turn + vec3(20, 0, 0)).Move(place));
  };
  // Rows of 4, 3 and 2 coins, each centred: x runs from -21.75 to 21.75 in the first and from
  // -14.5 to 14.5 in the second. Coins are wider than their spacing, so every other one is set 4
  // further back.
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4 - row; ++i)
      drop({(i - 1.5f + row / 2.0f) * 14.5f, 76 + row * 10.0f, row * 9 - 15 + i % 2 * 4}, 16);
  }
  for (const vec3 spilt : {vec3(-44, 13, -36), vec3(-29, 9, -46), vec3(-42, 108, 0), vec3(40, 116, 0)}) drop(spilt, 30);
  // A neat pile beside the jar, each coin nudged sideways by its own hash.
  for (int i = 0; i < 6; ++i) coins.Append(Coin().Turn({90, 0, 0}).Move({44 + Hash(i) * 3, 4 + i * 4.2f, -36}));
  return coins;
}

Node TipJar() {
  constexpr float kRadius = 40;
  const auto gloss = [](std::string name, Color color) { return Material{std::move(name), color, 0.3f}; };
  const auto onJar = [](Mesh flat, float lift) {
    // Bends a flat mesh round the wall: its middle lies at 40 from the axis and a point at x = 22
    // at about 33. No x may pass the radius, or the root fails.
    return flat.Deform([=](vec3 p) { return p + vec3(0, 31, -lift - std::sqrt(kRadius * kRadius - p.x * p.x)); });
  };
  Node jar{.name = "TipJar", .pose = {.rotation = Euler({-14, 0, 0})}};
  // Half of the outline, from the axis and back to it. It closes at y = 74, just below the first
  // row of coins at 76.
  const Outline profile{{0, 0}, {kRadius, 0}, {kRadius, 60}, {27, 66}, {27, 74}, {0, 74}};
  jar.Add(Lathe(RoundCorners(profile, 14, 8), 64), gloss("Jar", Hex(0x8FE0DC)));
  jar.Add(Torus(30, 4.5f, 64, 16).Move(kUp * 73.0f), gloss("Rim", kWhite));
  jar.Add(onJar(Ellipsoid({22, 20, 1.5f}, 48), 0.5f), gloss("Rim", kWhite));
  jar.Add(Extrude(Heart(27, 64), 6, 2.5f, 4).Move({0, 32, -kRadius - 2}), gloss("Ribbon", kRose));
  // The knot is added after the mirroring, so there is only one.
  Mesh bow = Ellipsoid({10, 6, 3}, 24).Move(kRight * 10.0f).Turn({0, 0, 12}).AddMirrorX().Append(Sphere(4.5f));
  jar.Add(bow.Move({0, 64, -38}).Append(Torus(30, 3.2f, 64, 12).Move(kUp * 65.5f)), gloss("Ribbon", kRose));
  return jar.Add(Coins(), {.name = "Coin", .roughness = 0.4f});
}

}  // namespace
}  // namespace art

// The jar is modelled, photographed and given its border before the picture is written.
int main(int argc, char** argv) {
  const art::Job jobs[] = {[](const std::filesystem::path& assets) {
    Sticker(Photograph(art::TipJar(), art::kPictureSize), art::kBorder).WritePng(assets / "pictures/tip_jar.png");
  }};
  return art::RunJobs(argc, argv, jobs);
}
