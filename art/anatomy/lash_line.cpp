/*
 * Roots the upper lashes on the moving lid and bends them. LashFrameAt finds a point just above
 * the lid line, lets Unveiled carry it up with the skin, sets it on the face with FacePoint and
 * turns it. LashArc works inside that frame and knows nothing of side or lid.
 */
#include "art/anatomy/lash_line.h"

#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr float kFirstBoneAlong = .07f;
constexpr float kLastBoneAlong = .99f;
constexpr float kShutPitch = -70;  ///< Degrees above level.
constexpr float kOpenPitch = 14;
constexpr float kRootAboveEdge = .0005f;
constexpr float kRootBeforeSkin = .0003f;

}  // namespace

Pose LashFrameAt(Side side, float along, float open) {
  static const Profile fan({{0, -14}, {.3f, 0}, {.6f, 17}, {.85f, 37}, {1, 54}});
  const float x = EyeX(side, along);
  const vec3 root = FacePoint(Unveiled({x, LidLine(x) + kRootAboveEdge}, open));
  // The lid falls away toward the temple, and the lashes there stand up less, into a wing.
  const float pitch =
      mix(kShutPitch + 14 * Smoothstep(.6f, 1, along), kOpenPitch - 12 * Smoothstep(.6f, 1, along), open);
  // The right-hand turn acts first: it points +z at the camera and fans it toward the temple, by
  // 17 degrees at .6 along, mirrored for the other eye. The pitch then tips it about the stage's x
  // axis. Swapping the factors would change the direction.
  const quat rotation = glm::angleAxis(glm::radians(pitch), vec3(1, 0, 0)) *
                        glm::angleAxis(glm::radians(180 - Outward(side) * fan(along)), vec3(0, 1, 0));
  return {root - vec3(0, 0, kRootBeforeSkin), rotation};
}

float LashBoneAlong(float bone) { return mix(kFirstBoneAlong, kLastBoneAlong, bone / (kLashBones - 1)); }

float LashBoneAt(float along) {
  // Along .53 gives .5 x 19 = 9.5, halfway between bones 9 and 10.
  return glm::clamp((along - kFirstBoneAlong) / (kLastBoneAlong - kFirstBoneAlong), 0.f, 1.f) * (kLashBones - 1);
}

float LashTaper(float along) {
  static const Profile taper({{0, .3f}, {.2f, .56f}, {.5f, .82f}, {.82f, 1}, {1, .94f}});
  return taper(along);
}

vec3 LashArc(float length, float curlDegrees, float reach) {
  const float turned = glm::radians(curlDegrees) * reach;
  // A lash is an arc of a circle, so the chord is shorter than the arc and points along half the
  // angle turned. A 10 mm lash with 52 degrees of curl ends 9.66 mm from its root, at 26 degrees.
  // A nearly straight lash takes 1, to avoid 0 / 0.
  const float chord = length * reach * (std::abs(turned) < 1e-3f ? 1 : std::sin(turned / 2) / (turned / 2));
  return chord * vec3(0, std::sin(turned / 2), std::cos(turned / 2));
}

}  // namespace art
