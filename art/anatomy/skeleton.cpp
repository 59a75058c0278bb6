/*
 * Builds the list of bones once and works out the place of a bone in it. The list holds five trunk
 * bones, then for each side seven limb bones and ten finger bones, left side first. BoneOf and
 * FingerBone compute places from that layout alone, so the order of the entries in BuildSkeleton
 * and AddSide must match the enums.
 */
#include "art/anatomy/skeleton.h"

#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr int kTrunkBones = 5;
constexpr int kLimbBones = 7;
// 7 + 5 x 2 = 17, so the left side starts at 5, the right at 22, and there are 39 bones in all.
constexpr int kSideBones = kLimbBones + kFingers * kFingerBones;
constexpr float kArmSpread = .75f;  ///< Radians from hanging.
constexpr float kUpperArmLength = .21f;
constexpr float kForearmLength = .19f;
constexpr float kPalmLength = .064f;

struct Finger {
  const char* name;
  vec3 knuckle;  ///< Millimetres from the wrist: along the hand, toward the thumb, toward the palm.
  vec3 heading;
  float length;
};

constexpr Finger kHand[kFingers] = {{"Thumb", {20, 14, 5}, {.76f, .56f, .3f}, 52},
                                    {"Index", {64, 18, 0}, {1, .19f, 0}, 57},
                                    {"Middle", {67, 5, -1}, {1, 0, 0}, 62},
                                    {"Ring", {64, -7, 0}, {1, -.1f, 0}, 57},
                                    {"Little", {58, -18, 2}, {1, -.24f, 0}, 46}};

void AddSide(std::vector<Bone>& bones, Side side) {
  const auto add = [&](const std::string& name, int parent, vec3 start, vec3 end) {
    // The side goes into the name, as in "rig:LeftUpperArm".
    bones.push_back({"rig:" + (NameOf(side) + name), parent, start, end});
  };
  // Mirrors x for her right side; y and z are shared.
  const auto at = [&](float x, float y, float z) { return vec3(Outward(side) * x, y, z); };
  const HandAxes axes = HandAxesOf(side);
  const vec3 shoulder = at(.11f, -.203f, .022f), elbow = shoulder + axes.fingers * kUpperArmLength;
  const vec3 wrist = elbow + axes.fingers * kForearmLength;
  const vec3 hip = at(.066f, -.545f, .022f), knee = at(.078f, -.915f, .022f), ankle = at(.09f, -1.305f, .022f);
  // These seven follow the order of Limb. A new or moved limb needs the enum, kLimbBones and these
  // lines changed together.
  add("Shoulder", BoneOf(Trunk::Chest), at(.02f, -.18f, .022f), shoulder);
  add("UpperArm", BoneOf(side, Limb::Shoulder), shoulder, elbow);
  add("Forearm", BoneOf(side, Limb::UpperArm), elbow, wrist);
  add("Hand", BoneOf(side, Limb::Forearm), wrist, wrist + axes.fingers * kPalmLength);
  add("Thigh", BoneOf(Trunk::Hips), hip, knee);
  add("Shin", BoneOf(side, Limb::Thigh), knee, ankle);
  add("Foot", BoneOf(side, Limb::Shin), ankle, ankle + vec3(0, -.078f, -.115f));
  // The columns are fingers, thumb, palm, to match the way Finger gives its vectors; HandAxes
  // declares palm before thumb.
  const glm::mat3 fromHand(axes.fingers, axes.thumb, axes.palm);
  for (int i = 0; i < kFingers; ++i) {
    const Finger& finger = kHand[i];
    const vec3 knuckle = wrist + fromHand * finger.knuckle * kMm;
    // The headings are not of unit length, so they are normalized before the length is applied.
    const vec3 reach = fromHand * glm::normalize(finger.heading) * finger.length * kMm;
    // The joint sits at 48% of the finger, 27.4 mm along the 57 mm index finger. The second link
    // hangs on the first and starts where that ends.
    add(finger.name + std::string("1"), BoneOf(side, Limb::Hand), knuckle, knuckle + reach * .48f);
    add(finger.name + std::string("2"), FingerBone(side, i, 0), knuckle + reach * .48f, knuckle + reach);
  }
}

std::vector<Bone> BuildSkeleton() {
  const vec3 hips(0, -.52f, .022f), waist(0, -.42f, .018f), ribs(0, -.31f, .018f), collar(0, -.15f, .022f);
  const vec3 nape(0, -.06f, .012f);
  // The order is that of Trunk, which also puts parents before children.
  std::vector<Bone> bones{{"rig:Hips", -1, hips, waist},
                          {"rig:Spine", BoneOf(Trunk::Hips), waist, ribs},
                          {"rig:Chest", BoneOf(Trunk::Spine), ribs, collar},
                          {"rig:Neck", BoneOf(Trunk::Chest), collar, nape},
                          {"rig:Head", BoneOf(Trunk::Neck), nape, {0, .05f, .012f}}};
  for (const Side side : kSides) AddSide(bones, side);
  return bones;
}

}  // namespace

const std::vector<Bone>& Skeleton() {
  // Built on the first call and kept, so references to it stay valid while the program runs.
  static const std::vector<Bone> bones = BuildSkeleton();
  return bones;
}

int BoneOf(Trunk part) { return static_cast<int>(part); }

int BoneOf(Side side, Limb part) { return kTrunkBones + static_cast<int>(side) * kSideBones + static_cast<int>(part); }

int FingerBone(Side side, int finger, int link) {
  // The second link of the right index finger is at 22 + 7 + 1 x 2 + 1 = 32.
  return BoneOf(side, Limb::Shoulder) + kLimbBones + finger * kFingerBones + link;
}

HandAxes HandAxesOf(Side side) {
  const float out = Outward(side), sine = std::sin(kArmSpread), cosine = std::cos(kArmSpread);
  // Fingers point down and outward, .75 radians (43 degrees) from hanging. The palm is at right
  // angles to them, turned down and toward the body.
  return {{out * sine, -cosine, 0}, {-out * cosine, -sine, 0}, -kForward};
}

}  // namespace art
