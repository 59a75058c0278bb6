/*
 * These meshes fill the openings of the face and add the ears. Eyes, tear ducts and mouth are
 * placed in the face's own chart through FacePoint and then pushed back along kForward, into the
 * head, so that they follow the skin in front of them. Each morph comes from running the same
 * builder with another gaze or tongue position; grid sizes stay fixed, so vertices match. Several
 * loops read the grid's u and v from vertex.uv and replace them with texture coordinates last.
 */
#include "art/anatomy/head.h"
#include "art/anatomy/iris.h"
#include "art/anatomy/shaping.h"
#include "art/client/face.h"
#include "art/client/skin.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

// How far the iris slides over the face, in metres, at full weight.
constexpr float kGazeAcross = .0065f;
constexpr float kGazeUpDown = .003f;
constexpr Color kLidShadow = Hex(0x8A7480);
constexpr Color kCornerShadow = Hex(0xE0C4C8);

vec3 UnderLids(vec2 chart, float depth) { return FacePoint(chart) + kForward * depth; }

/// The eye is lit as a ball that faces the front, whatever the slope of the socket.
vec3 EyeNormal(Side side, vec2 chart) {
  // Straight ahead at the centre of the iris, and leaning about 14 degrees at 12.5 mm from it. A
  // larger last number would flatten the shading.
  return glm::normalize(vec3(chart - kIrisCentre * vec2(Outward(side), 1), -.05f));
}

Mesh Eyeball(Side side, vec2 gaze) {
  constexpr float kMargin = .0025f;
  const vec2 centre = kIrisCentre * vec2(Outward(side), 1);
  // The texture slides with the gaze while the rim, far from the iris, stays under the lids.
  const auto chartAt = [&](float u, float v) {
    // The right eye runs through u backward, because EyeX mirrors it; this keeps the triangles of
    // both eyes facing the viewer. The range goes slightly past both corners, and kMargin past
    // both lids, to tuck the edge away.
    const float x = EyeX(side, mix(-.04f, 1.04f, side == Side::Left ? u : 1 - u));
    return vec2(x, mix(LidLine(x) + LidTravel(x) + kMargin, LidLine(x) - kMargin, v));
  };
  Mesh mesh = Grid(22, 11, [&](float u, float v) {
    const vec2 chart = chartAt(u, v);
    // Points within 12.5 mm of the iris centre move fully with the gaze, those beyond 25.5 mm not
    // at all. The small addend keeps the base of pow positive: the sine of kPi may come out just
    // below zero, and a fractional power of that is not a number.
    const vec2 freedom(Smoothstep(.0255f, .0125f, std::abs(chart.x - centre.x)),
                       std::pow(std::sin(kPi * v) + 1e-4f, .6f));
    return UnderLids(chart + gaze * freedom, kLidThickness);
  });
  for (Vertex& vertex : mesh.vertices) {
    // The place before the gaze is applied, so shadows, normal and texture coordinates are the
    // same in every gaze and the morph differs in position alone.
    const vec2 chart = chartAt(vertex.uv.x, vertex.uv.y);
    // Distance below the open upper lid. Its shadow is full at the lid, a quarter at 4.5 mm and
    // gone at 9 mm.
    const float underLid = LidLine(chart.x) + LidTravel(chart.x) - chart.y;
    vertex.color = mix(kWhite, kCornerShadow, Smoothstep(.26f, .52f, std::abs(AlongEye(chart.x) - .48f))) *
                   mix(kWhite, kLidShadow, Sq(Smoothstep(.009f, 0, underLid))) *
                   mix(kWhite, kCornerShadow, .7f * Smoothstep(.002f, 0, chart.y - LidLine(chart.x)));
    vertex.normal = EyeNormal(side, chart);
    // The iris centre goes to the middle of the texture; y is turned over because images run
    // downward.
    vertex.uv = glm::clamp((chart - centre) * vec2(1, -1) / kEyeTextureSpan + .5f, .01f, .99f);
  }
  return mesh;
}

Mesh Tongue(float out) {
  const vec3 lips = FacePoint({0, MouthLine(0)});
  // At 0 the whole tongue lies 12 to 26 mm behind the lips. At 1 its tip is 9 mm in front of them,
  // 18 mm down and 3 mm to her left.
  const Spline<vec3> path{lips + mix(vec3(0, -12, 26), vec3(0, -6, 12), out) * kMm,
                          lips + mix(vec3(0, -12, 19), vec3(.5f, -5.5f, -5), out) * kMm,
                          lips + mix(vec3(0, -12, 12), vec3(3, -18, -9), out) * kMm};
  return Sweep(path, .009f, {.steps = 6, .sides = 10, .flatten = .36f, .facing = kUp}).Paint([](const Vertex& vertex) {
    return Shade(mix(Hex(0xA03C50), Hex(0xF58496), vertex.uv.y), .8f - .2f * vertex.normal.z);
  });
}

Mesh MouthInside(float tongueOut) {
  constexpr float kHalfWidth = .029f;
  // A bowl whose rim lies just under the skin, so that no line of sight gets past it.
  Mesh inside = Grid(10, 6, [](float u, float v) {
    const vec2 chart(mix(-.036f, .036f, u) * (1 - .25f * v * v), mix(-.044f, -.08f, v));
    // From 5.5 mm behind the skin at the rim to 21.5 mm in the middle. The absolute value guards
    // the root against a sine just below zero.
    return FacePoint(chart) + kForward * (.0055f + .016f * std::sqrt(std::abs(std::sin(kPi * u) * std::sin(kPi * v))));
  });
  inside.Paint(Hex(0x58182A));
  // Teeth are one soft band: lines between them would look grim at this size.
  Mesh teeth = Grid(24, 3, [&](float u, float v) {
    const float x = mix(-kHalfWidth, kHalfWidth, u);
    const vec2 lips(x, MouthLine(0));
    // The squares of x bend the band into an arch: at its ends, 29 mm out, it is about 7 mm higher
    // and 7.6 mm further back than in the middle.
    return vec3(x, mix(-.0515f, -.0622f, v) + 8.5f * Sq(x), FacePoint(lips).z + LipRelief(lips) + .0022f + 9 * Sq(x));
  });
  teeth.Paint([](const Vertex& vertex) {
    const Color lit = mix(Hex(0xC8A8B0), Hex(0xFCF6F4), Smoothstep(.2f, .7f, vertex.uv.y));
    return mix(lit, Hex(0x8A5A66), Smoothstep(.011f, .028f, std::abs(vertex.position.x)));
  });

  return inside.Append(teeth).Append(Tongue(tongueOut));
}

}  // namespace

Mesh EyeballMesh(Side side) {
  return Eyeball(side, {0, 0})
      .AddMorph("LookLeft", Eyeball(side, {kGazeAcross, 0}))
      .AddMorph("LookRight", Eyeball(side, {-kGazeAcross, 0}))
      .AddMorph("LookUp", Eyeball(side, {0, kGazeUpDown}))
      .AddMorph("LookDown", Eyeball(side, {0, -kGazeUpDown}));
}

Mesh TearDuctMesh(Side side) {
  Mesh mesh = Grid(4, 4, [](float u, float v) {
    // Built for the left eye and mirrored at the end. The edge toward the iris is hollow: it
    // reaches .085 along the eye at the lids but .065 half way between.
    const float x = EyeX(Side::Left, mix(-.03f, .085f - .02f * std::sin(kPi * v), u));
    // Less deep than the eyeball, so it covers the eyeball's corner.
    return UnderLids({x, mix(LidLine(x) + LidTravel(x) + kMm, LidLine(x) - kMm, v)}, kLidThickness * .7f);
  });
  for (Vertex& vertex : mesh.vertices) {
    vertex.color = mix(Hex(0xD8737C), Hex(0xE4BCC2), Sq(vertex.uv.x));
    vertex.normal = -kForward;
    // One spot near the texture's corner, far from the iris, serves the whole duct, so its colour
    // varies by vertex alone. The line above that mixes the colour still needs the old uv.
    vertex.uv = vec2(.02f);
  }
  return side == Side::Left ? mesh : mesh.MirrorX();
}

Mesh MouthMesh() { return MouthInside(0).AddMorph("TongueOut", MouthInside(1)); }

Mesh EarsMesh() {
  // A shell seen along its axis: from the hollow, up over the rim, and round behind it to the skull.
  const Spline<vec2> section{{0, -3.f},    {.35f, -2.2f}, {.58f, .8f}, {.72f, 0},
                             {.88f, 2.6f}, {1, .6f},      {.85f, -4},  {.4f, -11}};
  Mesh ear = Grid(14, 10, [&](float u, float v) {
    // The section gives a share of the radius and a height in millimetres toward the viewer. The
    // ear is 13.1 mm in half width at the top and 7.9 at the bottom, and leans as it rises.
    const vec2 round = OnCircle(-kTau * u), cut = section(v);
    const float width = 10.5f + 2.6f * round.y;
    return vec3(cut.x * (round.x * width + 2.5f * round.y), cut.x * round.y * 19.5f, -cut.y) * kMm;
  });
  ear.Flip().Paint([](const Vertex& vertex) {
    const float hollow = Smoothstep(.3f, 0, vertex.uv.y) + .5f * Bell(vertex.uv.y - .43f, .07f);
    return kBareSkin * mix(Hex(0xFFECE8), Hex(0xD89C94), hollow);
  });
  // Mirroring comes last, since it needs the ear in its final place beside the head.
  return ear.Turn({0, -48, -7}).Move({.0795f, -.017f, .006f}).AddMirrorX();
}

}  // namespace art
