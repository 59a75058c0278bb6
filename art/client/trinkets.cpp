#include "art/client/trinkets.h"

#include "art/anatomy/shaping.h"
#include "art/kit/shapes.h"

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

}  // namespace

Mesh HoopEarrings(float radius) {
  return Torus(radius, .0016f, 24, 5)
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

Mesh Glasses(int number) {
  const Frame& frame = kFrames[number - 1];
  const auto rim = [&](float t) {
    const vec2 round = OnCircle(kTau * t);
    const vec2 shape =
        round / std::pow(std::pow(std::abs(round.x), frame.squareness) + std::pow(std::abs(round.y), frame.squareness),
                         1 / frame.squareness);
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
  return half.AddMirrorX().Append(Sphere(.2f, 8).Move({0, 0, -.06f})).Scale(size);
}

Mesh Blossom(float radius, Color petals) {
  constexpr int kPetals = 6;
  Mesh blossom = Sphere(.2f, 8).Move(kUp * .1f).Paint(kGold);
  Mesh petal = Ellipsoid({.3f, .07f, .5f}, 10).Move(kForward * .52f).Paint([&](const Vertex& vertex) {
    return mix(kRose, petals, Smoothstep(0, .6f, vertex.position.z));
  });
  for (int i = 0; i < kPetals; ++i) blossom.Append(Mesh(petal).Turn({-14, 360.f * i / kPetals, 12}));
  return blossom.Scale(radius);
}

}  // namespace art
