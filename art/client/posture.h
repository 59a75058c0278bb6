#pragma once

#include <array>

#include "art/anatomy/skeleton.h"
#include "art/client/expression.h"

namespace art {

/// How far each finger is bent, thumb first: 0 is straight and 1 is in a fist.
using Grip = std::array<float, kFingers>;
constexpr Grip kRelaxed{.1f, .12f, .18f, .24f, .28f};

/// An arm, given as her left one would be (a right arm is its mirror image) while she sits in the chair. It is
/// carried along when she gets up or turns.
struct Arm {
  vec3 wrist{.086f, -.458f, -.125f};
  vec3 fingers{-.36f, -.13f, -1};
  vec3 palm{-.1f, -1, .1f};
  vec3 elbow{.35f, -.3f, 1};  ///< The way the elbow points.
  Grip grip = kRelaxed;
  float shrug = 0;  ///< Degrees.
};

/// A foot, given as her left one would be, from the point of the floor below her hips and turning with her.
struct Foot {
  vec3 ankle{.04f, kAnkleHeight, -.39f};
  float pitch = 0;  ///< Degrees of toes up.
};

/// Everything a clip can move. The defaults are the pose of the treatments: seated, facing ahead, eyes open.
/// Angles are Euler degrees: +x leans back, +y turns to her right, +z tips to her right.
struct Posture {
  vec3 travel{0};  ///< Of the hips, from their place in the chair.
  float heading = 0;
  vec3 pelvis{0};
  vec3 chest{0};              ///< On top of the pelvis, shared by the two bones of the back.
  vec3 head{0};               ///< On top of the chest, shared by neck and head.
  std::array<Arm, 2> arms{};  ///< Left, then right, as are the other pairs.
  std::array<Foot, 2> feet{};

  std::array<float, 2> shut{};
  vec2 gaze{0};  ///< -1 to 1, toward her left and up.
  float crossEyed = 0;
  float smile = .3f;
  float grin = 0;
  float jaw = 0;
  float pucker = 0;
  float frown = 0;
  float smirk = 0;
  float squint = 0;
  float browsUp = 0;
  float browsSad = 0;
  float leftBrowUp = 0;
  float tongue = 0;
};

Posture Blend(const Posture& from, const Posture& to, float share);

/// The pose of every bone of the skeleton within its parent.
std::vector<Pose> BonePoses(const Posture& posture);

/// The weight, 0 to 1, of every Shape.
std::vector<float> FaceWeights(const Posture& posture);

}  // namespace art
