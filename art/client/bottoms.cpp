/*
 * Makes the skirt or trousers and the shoes of an outfit from one row of a table. Both are grown
 * from the body's own distance fields, cut to a region and weighted by FollowBody, so they fit and
 * move with the skin. Skirts then get a second pass that spreads their weights over both legs.
 * MakeBottom and MakeShoes take the same number, which counts from 1.
 */
#include "art/anatomy/shaping.h"
#include "art/client/body.h"
#include "art/client/wardrobe.h"

namespace art {
namespace {

constexpr float kWaistY = -.425f;

/// Skirts end below the knee, so that they hang shut when she sits.
constexpr float kBelowKnee = -1;
constexpr float kGownHem = -1.2f;
constexpr float kAtAnkle = -1.25f;

enum class Footwear { Pumps, Boots, Trainers };

// The hem is the height at which the cloth is cut, on the same downward scale as the body: a lower
// number makes a longer garment.
struct Bottom {
  bool skirt;
  float hem;
  Color cloth;
  Color belt;
  Footwear footwear;
  Color leather;
};

// A row's place is its number, from 1 to 14, so a row put in between renumbers those after it.
constexpr Bottom kBottoms[] = {{true, kBelowKnee, Hex(0xFFF6F0), Hex(0xE0A860), Footwear::Pumps, Hex(0xF2568C)},
                               {true, kBelowKnee, Hex(0x302838), Hex(0xFFC04D), Footwear::Boots, Hex(0x302838)},
                               {false, -1.15f, Hex(0x9CC0EC), Hex(0xFFFFFF), Footwear::Pumps, Hex(0xFF86B0)},
                               {false, kAtAnkle, Hex(0xFFF4E4), Hex(0xA86030), Footwear::Pumps, Hex(0xF08C28)},
                               {true, kBelowKnee, Hex(0x8CE0D8), Hex(0xFFFFFF), Footwear::Trainers, Hex(0xFFB0D0)},
                               {false, kAtAnkle, Hex(0x34468C), Hex(0x283870), Footwear::Pumps, Hex(0xDC2F48)},
                               {false, -1.18f, Hex(0x5C8CCC), Hex(0x8CB4E4), Footwear::Trainers, Hex(0xF8B43C)},
                               {true, kBelowKnee, Hex(0x2C4890), Hex(0xFFFFFF), Footwear::Pumps, Hex(0x2C4890)},
                               {true, kGownHem, Hex(0x14966C), Hex(0xFFC04D), Footwear::Pumps, Hex(0xFFC04D)},
                               {false, kAtAnkle, Hex(0x20A8A8), Hex(0xFFC04D), Footwear::Boots, Hex(0x8C4C2C)},
                               {true, kGownHem, Hex(0x28B8C0), Hex(0xFFF6EE), Footwear::Pumps, Hex(0xC8A0F8)},
                               {false, kAtAnkle, Hex(0x2C2434), Hex(0xFFC04D), Footwear::Boots, Hex(0xF02890)},
                               {true, kGownHem, Hex(0xD8E4FF), Hex(0xFFFFFF), Footwear::Pumps, Hex(0xB8E0FF)},
                               {true, kGownHem, Hex(0xA81434), Hex(0xFFC04D), Footwear::Pumps, Hex(0xFFC04D)}};

/// Lets the middle of a skirt follow both legs, so that it stretches evenly between them.
void ShareBetweenLegs(Vertex& vertex) {
  const Side side = vertex.position.x < 0 ? Side::Right : Side::Left;
  const auto pull = [&](Limb part) {
    // Marks with 1 the slots that hold this bone, so the dot product picks out its weight. The
    // division is needed because FollowBody's weights need not add up to 1.
    const vec4 named(glm::equal(vertex.joints, glm::ivec4(BoneOf(side, part))));
    return glm::dot(named, vertex.weights) / glm::dot(vec4(1), vertex.weights);
  };
  const float thigh = pull(Limb::Thigh), shin = pull(Limb::Shin) + pull(Limb::Foot);
  // Cloth that hangs over 10% on other bones, as near the waist, keeps its weights.
  if (thigh + shin < .9f) return;
  // Runs from 0 at x = -.045 to 1 at x = .045. At x = .018 it is .7, so the left leg gets 70% and
  // the right 30%.
  const float left = Saturate(.5f + vertex.position.x / .09f);
  // Stretched by a stride, that part faces sideways; a normal that leans up is lit fairly either way.
  vertex.normal = glm::normalize(vertex.normal + kUp * 2.f * left * (1 - left));
  vertex.joints = {BoneOf(Side::Left, Limb::Thigh), BoneOf(Side::Right, Limb::Thigh), BoneOf(Side::Left, Limb::Shin),
                   BoneOf(Side::Right, Limb::Shin)};
  // The foot's share went into the shin's, so four slots are enough for both legs.
  vertex.weights = {thigh * left, thigh * (1 - left), shin * left, shin * (1 - left)};
}

}  // namespace

Mesh MakeBottom(int number) {
  const Bottom& bottom = kBottoms[number - 1];
  const Field shell = [&](vec3 p) {
    // A skirt spans the gap between the legs, and widens toward its hem.
    const vec3 leg(bottom.skirt ? std::max(std::abs(p.x), .064f - .025f * (p.y + .545f)) : p.x, p.y, p.z);
    // Adds up to 6 mm from the thighs down and 5 cm per metre below y = -.98; at a gown's hem of
    // -1.2 that makes 17 mm.
    const float flare = bottom.skirt ? .006f * Smoothstep(-.58f, -.85f, p.y) + .05f * std::max(-.98f - p.y, 0.f) : 0;
    return Merge(TrunkDistance(p), LegDistance(leg), .02f) - mix(.008f, .005f, Smoothstep(-.5f, -.6f, p.y)) - flare;
  };
  const Field region = [&](vec3 p) { return std::max(p.y - kWaistY, bottom.hem - p.y); };
  // The box reaches beyond both cuts, so that the trim and not the box ends the cloth.
  Mesh cloth = MeshSolid(shell, {-.198f, bottom.hem - .06f, -.11f}, {.198f, kWaistY + .05f, .15f}, .022f);
  const Mesh belt = Hem(Trim(cloth, region), region, .004f).Paint(bottom.belt);
  FollowBody(cloth.Paint(bottom.cloth).Append(belt));
  // Has to follow FollowBody, whose weights it reads and replaces.
  if (bottom.skirt) std::ranges::for_each(cloth.vertices, ShareBetweenLegs);
  return cloth;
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
    // Pumps leave the instep bare; the others also wrap the foot from ankle to toe.
    if (bottom.footwear != Footwear::Pumps) d = Merge(d, LimbDistance(p, foot.start, foot.end, .025f, .02f), .01f);
    // The heel's post is thin for pumps and boots. For trainers it is wide, and the broad blend
    // fills the arch into a flat sole.
    d = Merge(d,
              LimbDistance(p, heel, {heel.x, sole, heel.z + .006f}, trainers ? .03f : .018f, trainers ? .032f : .009f),
              trainers ? .06f : .01f);
    if (bottom.footwear == Footwear::Boots) d = Merge(d, LegDistance(p) - .005f, .01f);
    // Cuts everything off flat at the ground.
    return std::max(d, sole - p.y);
  };
  const float top = foot.start.y + (bottom.footwear == Footwear::Boots ? .13f : trainers ? 0 : -.025f);
  const Field region = [&](vec3 p) {
    // The opening of a pump slopes down toward the toes: at the ball, .078 in front of the ankle,
    // it lies 2.3 cm lower than at the ankle.
    return p.y - top - (bottom.footwear == Footwear::Pumps ? .3f * (p.z - foot.start.z) : 0);
  };
  Mesh shoe = MeshSolid(solid, {.02f, sole - .02f, -.16f}, {.16f, top + .04f, .1f}, .008f);
  Trim(shoe, region);
  Simplify(shoe, 380);
  shoe.Paint(
      [&](const Vertex& vertex) { return trainers && vertex.position.y < sole + .02f ? kWhite : bottom.leather; });
  return FollowBody(shoe.AddMirrorX());
}

}  // namespace art
