/*
 * Builds the upper lashes as a skinned mesh of ribbons and paints the texture that draws strands
 * on them. A blend shape is a Change applied to each ribbon's resting Lash before its points are
 * worked out, so the whole mesh is built again for each shape, with the same vertices in the same
 * order. Mesh and texture agree through the numbering of rows and ribbons, one cell for each
 * ribbon, with the root at the high end of v.
 */
#include "art/client/lashes.h"

#include "art/anatomy/lash_line.h"
#include "art/anatomy/shaping.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr int kRows = 2;
constexpr int kSegments = 6;
constexpr float kRibbonBones = 1.7f;  ///< A ribbon's width, in steps from bone to bone.
constexpr float kRibbonWidth = 4.2f;  ///< The same in millimetres, roughly.
constexpr Color kLashRoot = Hex(0x22161A);
constexpr Color kLashTip = Hex(0x4C3434);

constexpr int kBrushGroups = 6;
constexpr int kLiftGroups = 5;

/// One edge of a ribbon, as a blend shape may change it.
struct Lash {
  int tuft;    ///< Which ribbon, for changes at random.
  float bone;  ///< Its place among the bones.
  float length;
  float curl = kNaturalLashCurl;
  float lift = 0;  ///< Degrees.
  float splay = 0;
  float swerve = 0;  ///< How far the tip bends outward, as a share of the length.

  /// How far it belongs to one of `count` groups along the lid, the first being the innermost.
  float InGroup(int group, int count) const {
    // The weight is full within .3 of a group's middle and gone beyond .7, so neighbouring groups
    // add up to 1: with six groups, bone 9.5 belongs half to the third and half to the fourth. The
    // clamp gives the lashes at either end wholly to the end groups.
    const float place = glm::clamp(bone / (kLashBones - 1) * count, .5f, count - .5f);
    return Smoothstep(.7f, .3f, std::abs(place - group - .5f));
  }
  // Hashing the tuft and the salt gives every point of a ribbon the same value each time the mesh
  // is built.
  float Chance(int salt) const { return 2 * Hash(tuft, salt) - 1; }
};

using Change = std::function<void(Lash&)>;

float RibbonMiddle(int row, int index) {
  // The second row sits half a step over, covering the gaps in the first.
  return mix(.45f, kLashBones - 1.7f, (index + .5f * row) / (kLashBones - .5f));
}

Mesh Ribbon(Side side, float length, int row, int index, const Change& change) {
  const auto boneAt = [&](float u) { return RibbonMiddle(row, index) + (u - .5f) * kRibbonBones; };
  Mesh ribbon = Grid(1, kSegments, [&](float u, float v) {
    const float along = LashBoneAlong(boneAt(u));
    // `bone` is the ribbon's middle, not this point's own place, so a change treats both edges
    // alike.
    Lash lash{row * kLashBones + index, RibbonMiddle(row, index), length * LashTaper(along) * (row == 0 ? .86f : 1)};
    lash.lift = (row == 0 ? -16 : 10) + 3 * lash.Chance(1);
    change(lash);
    const Pose root = LashFrameAt(side, along, 1);
    vec3 point = Euler({-lash.lift, -Outward(side) * lash.splay, 0}) * LashArc(lash.length, lash.curl, 1 - v);
    point.x -= Outward(side) * lash.length * Sq(1 - v) * (.22f * (along - .2f) + lash.swerve);
    return root.position + root.rotation * point;
  });
  for (Vertex& vertex : ribbon.vertices) {
    // The end ribbons reach past the bones, and the clamp keeps `bone` + 1 a valid joint. A place
    // of 7.25 gives joints 7 and 8 the weights .75 and .25. This has to read uv.x before it is
    // replaced by the place in the texture.
    const float bone = glm::clamp(boneAt(vertex.uv.x), 0.f, kLashBones - 1.001f);
    vertex.joints = {static_cast<int>(bone), static_cast<int>(bone) + 1, 0, 0};
    vertex.weights = {1 - glm::fract(bone), glm::fract(bone), 0, 0};
    vertex.uv = (vec2(index, row) + vec2(vertex.uv.x, mix(.02f, .98f, vertex.uv.y))) / vec2(kLashBones, kRows);
    vertex.normal = glm::normalize(vec3(0, .3f, -1));
  }
  return ribbon;
}

Mesh Ribbons(Side side, float length, const Change& change) {
  Mesh mesh;
  for (int row = kRows - 1; row >= 0; --row) {
    for (int index = 0; index < kLashBones; ++index) mesh.Append(Ribbon(side, length, row, index, change));
  }
  return mesh;
}

void Tangle(Lash& lash, float amount) {
  lash.splay += amount * 26 * lash.Chance(2);
  lash.swerve += amount * .55f * lash.Chance(5);
  lash.lift += amount * (2 + 8 * lash.Chance(3));
  lash.curl += amount * (lash.Chance(4) > .45f ? 150 : 30 * lash.Chance(4));
  lash.length *= 1 + amount * (.18f + .22f * lash.Chance(6));
}

void Stretch(Lash& lash, float amount) {
  lash.length *= 1 + .3f * amount;
  lash.curl -= 28 * amount;
}

void Raise(Lash& lash, float lift, float curl, float growth) {
  lash.lift += lift;
  lash.curl += curl;
  lash.length *= 1 + growth;
}

std::vector<std::pair<std::string, Change>> BlendShapes() {
  std::vector<std::pair<std::string, Change>> shapes;
  const auto add = [&](const char* name, int count, std::function<void(Lash&, int)> change) {
    for (int i = 0; i < count; ++i) {
      shapes.emplace_back(name + (count > 1 ? std::to_string(i) : ""), [=](Lash& lash) { change(lash, i); });
    }
  };
  add("Tangle", kBrushGroups, [](Lash& lash, int i) { Tangle(lash, lash.InGroup(i, kBrushGroups)); });
  add("Stretch", kBrushGroups, [](Lash& lash, int i) { Stretch(lash, lash.InGroup(i, kBrushGroups)); });
  add("Bend", kLashBones, [](Lash& lash, int i) {
    // Each bend also reaches bones less than 1.6 steps away. Dividing by 1.6 makes the overlapping
    // amounts add up to about 1, so all the bends together raise the lashes evenly.
    const float amount = Smoothstep(1.6f, 0, std::abs(lash.bone - i)) / 1.6f;
    Raise(lash, 12 * amount, 24 * amount, .12f * amount);
  });
  // Laid back over the pad on the shut lid.
  add("Lift", kLiftGroups, [](Lash& lash, int i) {
    const float amount = lash.InGroup(i, kLiftGroups);
    Raise(lash, 96 * amount, 46 * amount, .1f * amount);
  });
  add("Lifted", kLiftGroups, [](Lash& lash, int i) {
    const float amount = lash.InGroup(i, kLiftGroups);
    Raise(lash, 9 * amount, 30 * amount, .16f * amount);
  });
  add("Curler", 1, [](Lash& lash, int) { Raise(lash, 6, 44, .18f); });
  return shapes;
}

/// How much of a point of a ribbon its strands cover. `across` is in millimetres from its middle.
float Cover(const LashStyle& style, int row, int index, float across, float reach) {
  const float along = LashBoneAlong(RibbonMiddle(row, index));
  // With `peak` 1 and `falloff` .4, ribbons at .4 along the lid or less are 60% as long.
  const float tuft = (1 - style.falloff * Saturate(std::abs(along - style.peak) / .6f)) *
                     (row == 1 && index % 3 == 0 ? 1 : 1 - style.spikes);
  // This runs for every pixel, so the seed depends on the cell alone and all its pixels see the
  // same strands. Both draws in the loop come before the `continue`, which keeps the sequence in
  // step.
  Random random(row * kLashBones + index);
  const float tip = random.Range(-.6f, .6f);
  float clear = 1;
  for (int strand = 0; strand < style.strands; ++strand) {
    const float root = ((strand + random.Range(.2f, .8f)) / style.strands - .5f) * kRibbonWidth * .58f;
    const float grown = reach / (tuft * (1 - style.ragged * random.Range()));
    if (grown >= 1) continue;
    const float middle = mix(root, tip, style.gather * Smoothstep(-.3f, 1.1f, grown));
    const float half = style.thickness / 2 * (1 - std::pow(grown, 1.7f));
    // Multiplying what stays clear lets strands overlap without passing full cover: two halves
    // make .75.
    clear *= 1 - Smoothstep(half + .06f, half - .06f, std::abs(across - middle)) * Smoothstep(1, .9f, grown);
  }
  return 1 - clear;
}

}  // namespace

Mesh LashesMesh(Side side, float length) {
  Mesh mesh = Ribbons(side, length, [](Lash&) {});
  for (const auto& [name, change] : BlendShapes()) mesh.AddMorph(name, Ribbons(side, length, change));
  return mesh;
}

Image PaintLashes(const LashStyle& style) {
  return Image(1024, 256).Fill([&](vec2 uv) {
    const vec2 cell = uv * vec2(kLashBones, kRows), within = glm::fract(cell);
    // Undoes the .02 margin that Ribbon leaves at both ends of a cell against bleeding from its
    // neighbours.
    const float reach = Saturate((.98f - within.y) / .96f);
    const float cover =
        Cover(style, static_cast<int>(cell.y), static_cast<int>(cell.x), (within.x - .5f) * kRibbonWidth, reach);
    // The colour is set even where nothing covers, so filtering at a strand's edge mixes in no
    // foreign colour.
    return Color(vec3(mix(kLashRoot, kLashTip, reach)), cover);
  });
}

}  // namespace art
