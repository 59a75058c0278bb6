#pragma once

#include <string>
#include <vector>

#include "art/anatomy/features.h"

// The client's bones as her body and clothes are modelled: upright, arms held away from her sides, and with the head
// where it is when she sits. No bone is turned in this pose.

namespace art {

constexpr float kFloorY = -1.05f;
constexpr float kSeatY = -.62f;

enum class Trunk { Hips, Spine, Chest, Neck, Head };
enum class Limb { Shoulder, UpperArm, Forearm, Hand, Thigh, Shin, Foot };

constexpr int kFingers = 5;  ///< Thumb first.
constexpr int kFingerBones = 2;

struct Bone {
  std::string name;
  int parent;  ///< -1 for the hips; parents come before their children.
  vec3 start;
  vec3 end;
};

const std::vector<Bone>& Skeleton();

// Places in Skeleton().
int BoneOf(Trunk part);
int BoneOf(Side side, Limb part);
int FingerBone(Side side, int finger, int link);

/// The directions of a hand as it is modelled.
struct HandAxes {
  vec3 fingers;
  vec3 palm;
  vec3 thumb;
};
HandAxes HandAxesOf(Side side);

/// From the ankle down to the floor, in her shoes.
constexpr float kAnkleHeight = .095f;

}  // namespace art
