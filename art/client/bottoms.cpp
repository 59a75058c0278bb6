#include "art/anatomy/shaping.h"
#include "art/client/body.h"
#include "art/client/wardrobe.h"

namespace art {
namespace {

constexpr float kWaistY = -.425f;
constexpr float kAboveKnee = -.83f;
constexpr float kAtAnkle = -1.25f;

enum class Footwear { Pumps, Boots, Trainers };

struct Bottom {
  bool skirt;
  float hem;
  Color cloth;
  Color belt;
  Footwear footwear;
  Color leather;
};

constexpr Bottom kBottoms[] = {{true, kAboveKnee, Hex(0xFFF6F0), Hex(0xE0A860), Footwear::Pumps, Hex(0xF2568C)},
                               {true, -.8f, Hex(0x302838), Hex(0xFFC04D), Footwear::Boots, Hex(0x302838)},
                               {false, -1.15f, Hex(0x9CC0EC), Hex(0xFFFFFF), Footwear::Pumps, Hex(0xFF86B0)},
                               {false, kAtAnkle, Hex(0xFFF4E4), Hex(0xA86030), Footwear::Pumps, Hex(0xF08C28)},
                               {true, -.78f, Hex(0x8CE0D8), Hex(0xFFFFFF), Footwear::Trainers, Hex(0xFFB0D0)},
                               {false, kAtAnkle, Hex(0x34468C), Hex(0x283870), Footwear::Pumps, Hex(0xDC2F48)},
                               {false, -1.18f, Hex(0x5C8CCC), Hex(0x8CB4E4), Footwear::Trainers, Hex(0xF8B43C)},
                               {true, kAboveKnee, Hex(0x2C4890), Hex(0xFFFFFF), Footwear::Pumps, Hex(0x2C4890)},
                               {true, -.86f, Hex(0x14966C), Hex(0xFFC04D), Footwear::Pumps, Hex(0xFFC04D)},
                               {false, kAtAnkle, Hex(0x20A8A8), Hex(0xFFC04D), Footwear::Boots, Hex(0x8C4C2C)}};

}  // namespace

Mesh MakeBottom(int number) {
  const Bottom& bottom = kBottoms[number - 1];
  const Field shell = [&](vec3 p) {
    // A skirt spans the gap between the legs, and widens toward its hem.
    const vec3 leg(bottom.skirt ? std::max(std::abs(p.x), .07f) : p.x, p.y, p.z);
    const float flare = bottom.skirt ? .016f * Smoothstep(-.58f, -.85f, p.y) : 0;
    return Merge(TrunkDistance(p), LegDistance(leg), .02f) - .008f - flare;
  };
  const Field region = [&](vec3 p) { return std::max(p.y - kWaistY, bottom.hem - p.y); };
  Mesh cloth = MeshSolid(shell, {-.198f, bottom.hem - .05f, -.11f}, {.198f, kWaistY + .04f, .15f}, .018f);
  const Mesh belt = Hem(Trim(cloth, region), region, .005f).Paint(bottom.belt);
  return cloth.Paint(bottom.cloth).Append(belt);
}

Mesh MakeShoes(int number) {
  const Bottom& bottom = kBottoms[number - 1];
  const Bone& foot = Skeleton()[BoneOf(Side::Left, Limb::Foot)];
  const vec3 heel = foot.start + vec3(0, -.03f, .008f), ball = foot.start + vec3(0, -.074f, -.078f);
  const float sole = foot.start.y - kAnkleHeight;
  const bool trainers = bottom.footwear == Footwear::Trainers;
  const Field solid = [&](vec3 p) {
    float d = Merge(LimbDistance(p, heel, ball, .027f, .029f),
                    LimbDistance(p, ball, foot.end - kForward * .012f, .028f, .016f), .01f);
    d = Merge(d, LimbDistance(p, foot.start, foot.end, .025f, .02f), .01f);
    d = Merge(d,
              LimbDistance(p, heel, {heel.x, sole, heel.z + .006f}, trainers ? .03f : .018f, trainers ? .032f : .009f),
              trainers ? .06f : .01f);
    if (bottom.footwear == Footwear::Boots) d = Merge(d, LegDistance(p) - .005f, .01f);
    return std::max(d, sole - p.y);
  };
  const float top = foot.start.y + (bottom.footwear == Footwear::Boots ? .13f : trainers ? 0 : -.025f);
  const Field region = [&](vec3 p) {
    return p.y - top - (bottom.footwear == Footwear::Pumps ? .3f * (p.z - foot.start.z) : 0);
  };
  Mesh shoe = MeshSolid(solid, {.02f, sole - .02f, -.16f}, {.16f, top + .04f, .1f}, .008f);
  const Mesh collar = Hem(Trim(shoe, region), region, .002f).Paint(bottom.leather);
  Simplify(shoe, 400);
  shoe.Paint(
      [&](const Vertex& vertex) { return trainers && vertex.position.y < sole + .02f ? kWhite : bottom.leather; });
  return shoe.Append(collar).AddMirrorX();
}

}  // namespace art
