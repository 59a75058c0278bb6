/*
 * Turns a Posture into numbers that a model can use: bone poses through Solver and morph weights
 * through FaceWeights. Solver works from the hips outward in stage coordinates, because a bone
 * starts where its parent has carried it, and WithinParents then makes the results relative. Blend
 * mixes two postures number by number, without knowing the fields.
 */
#include "art/client/posture.h"

#include <bit>

#include "art/anatomy/shaping.h"

namespace art {
namespace {

// The bend of each link at a grip of 1. At the relaxed .12, the finger next to the thumb bends its
// first link by 88 * .12, or 10.56 degrees.
constexpr float kFistDegrees[kFingerBones] = {88, 118};
constexpr float kThumbDegrees[kFingerBones] = {42, 62};

/// The rotation that takes +x to `along`, and +y as near to `second` as it can.
quat Basis(vec3 along, vec3 second) {
  // The two directions must not be parallel, or the cross product has no length and cannot be
  // normalized.
  const vec3 x = glm::normalize(along), z = glm::normalize(glm::cross(x, second));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Undoes the first frame and applies the second. The first direction lands exactly on its target,
// and the second settles the twist about it, which a single direction would leave open.
quat Turning(vec3 fromAlong, vec3 fromSecond, vec3 toAlong, vec3 toSecond) {
  return Basis(toAlong, toSecond) * glm::inverse(Basis(fromAlong, fromSecond));
}

/// Works out the bones' poses in stage coordinates, parents first.
class Solver {
 public:
  explicit Solver(const Posture& posture) : posture_(posture), heading_(Euler({0, posture.heading, 0})) {
    const int hips = BoneOf(Trunk::Hips);
    // The heading is applied outside the pelvis's own tilt, so a lean keeps its meaning whichever
    // way she faces. The hips come first because the other bones start from them.
    poses_[hips] = {bones_[hips].start + posture.travel, heading_ * Euler(posture.pelvis)};
    Bend(BoneOf(Trunk::Spine), Euler(posture.chest * .5f));
    Bend(BoneOf(Trunk::Chest), Euler(posture.chest * .5f));
    // The shares of neck and head add up to 1: a turn of 40 degrees gives 14 to the neck and 26 to
    // the head.
    Bend(BoneOf(Trunk::Neck), Euler(posture.head * .35f));
    Bend(BoneOf(Trunk::Head), Euler(posture.head * .65f));
    for (const Side side : kSides) {
      PlaceArm(side, posture.arms[static_cast<int>(side)]);
      PlaceLeg(side, posture.feet[static_cast<int>(side)]);
    }
  }

  std::vector<Pose> WithinParents() const {
    std::vector<Pose> local = poses_;
    for (size_t i = 1; i < local.size(); ++i) {
      const Bone& bone = bones_[i];
      // The offset comes from the modelled bones, so a posture can turn a bone but never stretch
      // it. Bone 0 has no parent and keeps its stage pose, travel included.
      local[i] = {bone.start - bones_[bone.parent].start,
                  glm::inverse(poses_[bone.parent].rotation) * poses_[i].rotation};
    }
    return local;
  }

 private:
  vec3 Extent(int bone) const { return bones_[bone].end - bones_[bone].start; }
  // Directions are given for the left side and mirrored in x for the right, before the heading
  // turns them.
  vec3 Carried(Side side, vec3 direction) const { return heading_ * (direction * vec3(Outward(side), 1, 1)); }

  // Reads the parent's pose, so the parent must have been placed before.
  vec3 StartOf(int bone) const {
    const int parent = bones_[bone].parent;
    return poses_[parent].position + poses_[parent].rotation * (bones_[bone].start - bones_[parent].start);
  }
  void Aim(int bone, quat rotation) { poses_[bone] = {StartOf(bone), rotation}; }
  void Bend(int bone, quat rotation) { Aim(bone, poses_[bones_[bone].parent].rotation * rotation); }

  /// Bends the limb of bone `upper` and the next to end at `target`, its joint pointing toward `pole`.
  void Reach(int upper, vec3 target, vec3 pole, vec3 modelledPole) {
    const vec3 root = StartOf(upper), direction = glm::normalize(target - root);
    const float first = glm::length(Extent(upper)), second = glm::length(Extent(upper + 1));
    // Held just short of the full length, so that a target out of reach leaves the limb nearly
    // straight with a trace of a bend. Two bones of length 1 and a target 3 away give a span of
    // 1.998.
    const float span = std::min(glm::distance(root, target), (first + second) * .999f);
    // By the law of cosines, this is how far along the line to the target the joint lies. Bones of
    // 3 and 4 with a span of 5 give 1.8, and the joint then stands 2.4 off the line. The clamp to
    // 0 below covers a target too near for the bones to fold to.
    const float along = (Sq(first) - Sq(second) + Sq(span)) / (2 * span);
    const vec3 hinge = glm::normalize(glm::cross(direction, pole));
    const vec3 joint =
        direction * along + glm::cross(hinge, direction) * std::sqrt(std::max(Sq(first) - Sq(along), 0.f));
    // Limb and pole are crossed in the same order as for `hinge`, so that the joint bends to the
    // side it was modelled for.
    const vec3 modelledHinge = glm::cross(Extent(upper), modelledPole);
    Aim(upper, Turning(Extent(upper), modelledHinge, joint, hinge));
    Aim(upper + 1, Turning(Extent(upper + 1), modelledHinge, direction * span - joint, hinge));
  }

  void PlaceArm(Side side, const Arm& arm) {
    constexpr float kForearmTwist = .55f;
    const int hips = BoneOf(Trunk::Hips), forearm = BoneOf(side, Limb::Forearm);
    Bend(BoneOf(side, Limb::Shoulder), Euler({0, 0, Outward(side) * arm.shrug}));
    // The wrist is measured from the hips and follows their travel and heading alone, so leaning
    // the back or the pelvis leaves the hands in place. The shrug comes first because it moves the
    // start of the upper arm.
    Reach(BoneOf(side, Limb::UpperArm), poses_[hips].position + Carried(side, arm.wrist - bones_[hips].start),
          Carried(side, arm.elbow), kForward);
    const HandAxes axes = HandAxesOf(side);
    const quat hand = Turning(axes.fingers, axes.palm, Carried(side, arm.fingers), Carried(side, arm.palm));
    // The forearm takes part of the hand's twist, or the wrist would wring.
    const quat wrist = glm::inverse(poses_[forearm].rotation) * hand;
    // Projecting the vector part onto the fingers' axis keeps the twist and drops the bend of the
    // wrist. Of a twist of 60 degrees the forearm takes 33.
    const quat twist(wrist.w, axes.fingers * glm::dot(axes.fingers, vec3(wrist.x, wrist.y, wrist.z)));
    poses_[forearm].rotation *= glm::slerp(quat(1, 0, 0, 0), glm::normalize(twist), kForearmTwist);
    // The hand's start depends on the forearm's final pose, so this follows the twist. Its
    // rotation is absolute, and the twist is not added to it again.
    Aim(BoneOf(side, Limb::Hand), hand);
    for (int finger = 0; finger < kFingers; ++finger) {
      for (int link = 0; link < kFingerBones; ++link) {
        const int bone = FingerBone(side, finger, link);
        // A positive angle about this axis curls the link toward the palm. The thumb closes toward
        // a mix of the palm's direction and the opposite of its own, and so folds across.
        const vec3 hinge =
            glm::normalize(glm::cross(Extent(bone), finger == 0 ? axes.palm - axes.thumb * 1.4f : axes.palm));
        Bend(bone, glm::angleAxis(glm::radians((finger == 0 ? kThumbDegrees : kFistDegrees)[link] * arm.grip[finger]),
                                  hinge));
      }
    }
  }

  void PlaceLeg(Side side, const Foot& foot) {
    const vec3 hips = poses_[BoneOf(Trunk::Hips)].position;
    // Measured from the floor and not from the hips' height: when she rises, the ankles stay down
    // and the knees straighten.
    Reach(BoneOf(side, Limb::Thigh), vec3(hips.x, kFloorY, hips.z) + Carried(side, foot.ankle),
          Carried(side, {-.06f, .3f, -1}), -kForward);
    Aim(BoneOf(side, Limb::Foot), heading_ * Euler({foot.pitch, 0, 0}));
  }

  const std::vector<Bone>& bones_ = Skeleton();
  const Posture& posture_;
  quat heading_;
  // Takes its size from `bones_`, which must therefore be declared before it.
  std::vector<Pose> poses_{bones_.size()};
};

}  // namespace

// A posture is nothing but floats.
Posture Blend(const Posture& from, const Posture& to, float share) {
  using Numbers = std::array<float, sizeof(Posture) / sizeof(float)>;
  Numbers numbers = std::bit_cast<Numbers>(from);
  const Numbers target = std::bit_cast<Numbers>(to);
  // Angles are mixed as plain numbers: halfway from a heading of 170 to one of -170 is 0, not 180.
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = mix(numbers[i], target[i], share);
  return std::bit_cast<Posture>(numbers);
}

std::vector<Pose> BonePoses(const Posture& posture) { return Solver(posture).WithinParents(); }

std::vector<float> FaceWeights(const Posture& posture) {
  const auto [left, right] = posture.shut;
  std::vector<float> weights(kShapeCount);
  // The half blink is 0 for an open or a shut eye and peaks at 1 in between, when `shut` is .5; at
  // .25 it is .75. Shapes that are not listed keep a weight of 0.
  for (const auto& [shape, weight] : {std::pair{Shape::BlinkLeft, left},
                                      {Shape::BlinkRight, right},
                                      {Shape::HalfBlinkLeft, 4 * left * (1 - left)},
                                      {Shape::HalfBlinkRight, 4 * right * (1 - right)},
                                      {Shape::Smile, posture.smile},
                                      {Shape::Grin, posture.grin},
                                      {Shape::JawOpen, posture.jaw},
                                      {Shape::Pucker, posture.pucker},
                                      {Shape::Frown, posture.frown},
                                      {Shape::Smirk, posture.smirk},
                                      // A raised lower lid would cross a shut upper one.
                                      {Shape::Squint, posture.squint * (1 - std::max(left, right))},
                                      {Shape::BrowsUp, posture.browsUp},
                                      {Shape::BrowsSad, posture.browsSad},
                                      {Shape::LeftBrowUp, posture.leftBrowUp}}) {
    weights[static_cast<int>(shape)] = weight;
  }
  return weights;
}

}  // namespace art
