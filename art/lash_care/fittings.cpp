/*
 * Builds the meshes, marker nodes and pictures for caring for the lashes of one eye. Most shapes
 * are laid out on the left eye by `along`, which is 0 at one corner and 1 at the other, and a drop
 * from the lid line; BelowLid turns these into a point of the face's chart, and AboveSkin lifts
 * such a point off the skin. The other eye comes from mirroring x, except for the crumbs, which
 * take the lash frames of their own side. Random draws start from constant seeds, so their order
 * is part of the result.
 */
#include "art/lash_care/fittings.h"

#include "art/anatomy/head.h"
#include "art/anatomy/lash_line.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr int kBubbles = 640;
constexpr float kLashLength = .0115f;

vec3 AboveSkin(vec2 chart, float height) { return FacePoint(chart) + FaceNormal(chart) * height; }

// `along` may run past the corners: x goes on, while the lid line keeps its height at the corner.
// A negative `drop` is above the line.
vec2 BelowLid(float along, float drop) {
  const float x = EyeX(Side::Left, along);
  return {x, LidLine(EyeX(Side::Left, Saturate(along))) - drop};
}

/// A node at `pivot` for a mesh that was made for the left eye.
Node Fitted(std::string name, Side side, Mesh mesh, vec3 pivot, const Material& material) {
  // The pivot is taken off before mirroring and its mirror image is put back by the node, so each
  // vertex lands on its own mirror image while the node turns about the pivot.
  mesh.Move(-pivot).Scale({Outward(side), 1, 1});
  Node node{std::move(name), {.position = pivot * vec3(Outward(side), 1, 1)}};
  return node.Add(mesh, material);
}

Mesh Crumb(Random& random, float radius) {
  const vec3 seed = random.InCube() * 9.f;
  const Color color = mix(Hex(0x8A6234), Hex(0xE0C070), random.Range());
  // Noise is sampled in units of the radius, so small and large crumbs are equally lumpy; the seed
  // gives each its own lumps.
  return Sphere(radius, 7)
      .Deform([&](vec3 p) { return p * (1 + .55f * Noise(p / radius * 1.2f + seed)); })
      .Paint(color);
}

}  // namespace

Node GelPad(Side side) {
  const auto point = [](float u, float v) {
    // Runs from -.06 to 1.06, with the columns crowded toward the tips, where the outline curves
    // most.
    const float along = .5f - .56f * std::cos(u * kPi);
    // At u = 1 the sine can come out just below 0, and a fractional power of that would be NaN.
    const float half = .0088f * std::pow(std::max(0.f, std::sin(u * kPi)), .75f) * mix(.72f, 1.12f, u);
    // Halfway along, `middle` is .0012 + `half`, so the upper edge stays .0012 below the lid line.
    // Toward the tips, where `half` vanishes, the second term makes the pad droop instead of
    // ending at the lid.
    const float middle = .0012f + mix(half, .007f * mix(.72f, 1.12f, u), .3f * std::pow(std::cos(u * kPi), 2.f));
    return AboveSkin(BelowLid(along - .03f * v * u, middle + (2 * v - 1) * half), .0005f + .0016f * v * v);
  };
  const Material gel{
      .name = "Gel", .roughness = .5f, .emissive = vec3(.07f, .1f, .11f), .texture = "lash_care/sticker"};
  return Fitted("Pad", side, Grid(40, 10, point), point(1, .5f), gel);
}

Image PaintGelPad() {
  return Image(512, 128).Fill(
      [](vec2 uv) {
        const float fromEdge = std::min(uv.y, 1 - uv.y);
        // The higher edge comes first, so this is 1 on the row and 0 away from it. Of each of the
        // 34 periods, 55% is thread.
        const float stitch = Smoothstep(.03f, .015f, std::abs(uv.y - .82f)) * (glm::fract(uv.x * 34) < .55f);
        const Color gel = mix(Hex(0xFFFFFF), Hex(0xD5F5F2), uv.y);
        return mix(gel, kMint, std::max(.8f * stitch, .7f * Smoothstep(.06f, .02f, fromEdge)));
      },
      2);
}

Node LashSheet(Side side, bool open) {
  const Spline<float> depth{-.0815f, -.0825f, -.082f, -.0785f, -.0725f, -.0645f};
  // Shut lashes hang down, so that sheet goes .024 below the roots, against .004 for the open eye.
  const float above = open ? .0125f : .012f, below = open ? .004f : .024f;
  Mesh sheet = Grid(20, 1, [&](float u, float v) {
    const float along = mix(-.04f, 1.24f, u);
    const float rootY = LashFrameAt(Side::Left, Saturate(along), open).position.y;
    return vec3(EyeX(Side::Left, along), rootY + mix(above, -below, v), depth(u));
  });
  return Fitted(std::string(NameOf(side)) + (open ? "Open" : "Shut"), side, sheet, vec3(0), {"Sheet"});
}

std::list<Node> FoamSpots(Side side) {
  std::list<Node> spots;
  Random random(4);
  for (int i = 0; i < kBubbles; ++i) {
    // Over an ellipse like the seeds of a sunflower, but crowded toward the corners of the eye: the spray is done
    // before every bubble is up, and must have reached both corners by then.
    const float out = std::sqrt((i + .5f) / kBubbles);
    const vec2 at = OnCircle(i * 2.39996f) * out + vec2(random.InCube()) * .05f;
    // The sine does the crowding: half way out, at.x = .5 already gives .94 of the way along, and
    // 1 gives 1.1.
    const float along = .56f + .54f * std::sin(at.x * kPi / 2);
    const vec2 chart = BelowLid(along, .002f - .0098f * at.y * (1 + .12f * Noise({along * 7, at.y, 0})));
    // The cube makes large bubbles rare: a draw of .5 gives about .0029 before the shrinking
    // toward the rim.
    const float width = mix(.0024f, .0062f, std::pow(random.Range(), 3.f)) * mix(1.1f, .8f, out);
    const float height = .003f + random.Range(0, .005f) * (1.2f - out);
    const vec3 place = vec3(chart, FacePoint(chart - vec2(.003f, 0)).z - height) * vec3(Outward(side), 1, 1);
    spots.push_back({"Spot" + std::to_string(i), {.position = place, .scale = vec3(width)}});
  }
  return spots;
}

Image PaintBubble() {
  return Image(96, 96).Fill(
      [](vec2 uv) {
        // Scaled to reach 1.04 at the edges of the picture, so that the bubble has faded out at r
        // = 1 before it meets them.
        const vec2 p = (uv - .5f) * 2.08f;
        const float r = glm::length(p);
        const float lower = Smoothstep(-.7f, 1, p.y + .4f * p.x);
        const Color sheen = mix(Hex(0xBFE6FA), Hex(0xE9C9F5), Smoothstep(-.6f, .6f, p.x - p.y));
        const float glint = Smoothstep(.26f, .14f, glm::distance(p, vec2(-.36f, -.4f)));
        const vec3 color = mix(Hex(0xFAFDFF), sheen, Smoothstep(.35f, 1, r) * mix(.45f, 1.f, lower));
        return Color(mix(color, vec3(1), glint), Smoothstep(1, .95f, r) * std::max(glint, mix(.72f, .96f, r * r)));
      },
      2);
}

std::list<Node> Dirt(Side side) {
  constexpr int kSmears = 9;
  const Material crust{.name = "Crust", .roughness = .9f};
  const Material smear{.name = "Smear", .blend = true, .unlit = true, .texture = "lash_care/smear"};
  // Each side has its own seed, so the two eyes are not mirror images, as they are with the foam.
  Random random(side == Side::Left ? 11 : 12);

  Node smears{"Smears"};
  for (int i = 0; i < kSmears; ++i) {
    const vec2 middle = BelowLid((i + .7f) / kSmears, random.Range(.005f, .009f));
    const float size = random.Range(.011f, .016f);
    Mesh patch =
        Grid(4, 4, [&](float u, float v) { return AboveSkin(middle + vec2(u - .5f, .4f - .8f * v) * size, .0012f); });
    const glm::mat2 turn(glm::mat3_cast(Euler({0, 0, 90.f * random.Below(4)})));
    // Quarter turns about the middle vary the one smear picture and keep the uv within the unit
    // square.
    for (Vertex& vertex : patch.vertices) vertex.uv = turn * (vertex.uv - .5f) + .5f;
    smears.children.push_back(Fitted("Smear" + std::to_string(i), side, patch, FacePoint(middle), smear));
  }

  Node crumbs{"Crumbs"};
  for (int bone = 0; bone < kLashBones; ++bone) {
    // Every bone gets a child, in order, as a child's place in the list tells its bone. The frame
    // is already that of `side`, so nothing is mirrored here.
    Node& tuft = crumbs.AddChild("Crumbs" + std::to_string(bone), LashFrameAt(side, LashBoneAlong(bone), 1));
    for (int count = 1 + random.Below(3); count > 0; --count) {
      const vec3 onLash =
          LashArc(kLashLength * LashTaper(LashBoneAlong(bone)), kNaturalLashCurl, random.Range(.05f, .8f));
      const vec3 aside = random.InCube() * .0009f;
      tuft.Add(Crumb(random, random.Range(.0004f, .001f)).Move(onLash + aside), crust);
    }
  }
  return {smears, crumbs};
}

Image PaintSmear() {
  return Image(128, 128).Fill([](vec2 uv) {
    // Reaches 1 at the middle of each edge, where both layers have faded out, so the square patch
    // does not show.
    const float out = 2 * glm::distance(uv, vec2(.5f));
    const float cloud = Smoothstep(1, .1f, out) * Saturate(.5f + .7f * Noise(vec3(uv * 4.f, 1), 3));
    const float flecks = Smoothstep(.5f, .6f, Noise(vec3(uv * 19.f, 7))) * Smoothstep(.95f, .7f, out);
    return Color(vec3(Hex(0x4A3328)), std::max(.62f * cloud, .6f * flecks));
  });
}

Image PaintMascara(Color color, float glitter) {
  constexpr vec2 kSize(1024, 256);
  return Image(kSize.x, kSize.y).Fill([&](vec2 uv) {
    const vec2 texel = uv * kSize;
    const float fleck = glitter * Smoothstep(.2f, .4f, Noise(vec3(texel / vec2(6, 13), 0)));
    // The noise varies only with x, so the streaks run from root to tip. With `glitter` at 0 there
    // are no flecks.
    const vec3 strand = mix(vec3(color) * (.94f + .06f * Noise({texel.x / 5, 0, 3})), vec3(1), fleck);
    // Dark roots keep the line of the eye, whatever the colour.
    return Color(strand * mix(vec3(.26f, .13f, .2f), vec3(1), Smoothstep(.02f, .3f, uv.y)), 1);
  });
}

}  // namespace art
