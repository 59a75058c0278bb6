/*
 * Picks one virtual camera and moves the real cameras to its view. UpdateAll chooses the live one,
 * and each running brain follows it, easing from the view it last showed to the live one's
 * current, possibly trembling, view. Without a virtual camera, the real ones are left as they
 * were.
 */
#include "platform/cameras/virtual_camera.h"

#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/tween/ease.h"

namespace {

/// Three channels from -1 to 1, each of two waves whose lengths never line up.
Vec3 Tremble(float time, Vec3 speeds) {
  constexpr float kOvertone = 2.37f;
  const Vec3 angles = speeds * time * glm::two_pi<float>();
  // The weights 2 and 1 add up to 3, so dividing by 3 keeps each channel within -1 to 1.
  return (2.0f * glm::sin(angles) + glm::sin(angles * kOvertone + 1.0f)) / 3.0f;
}

VirtualCamera* HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : RunningList<VirtualCamera>::All()) {
    // The >= lets a later entry replace an equal one: priorities 10, 20, 20 give the third.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
  fields.Add("priority", priority);
  fields.Add("fieldOfView", fieldOfView);
}

Viewpoint VirtualCamera::GetViewpoint() const {
  Viewpoint viewpoint{Owner().Position(), Owner().Rotation(), fieldOfView};
  if (const auto* noise = Owner().GetComponent<CameraNoise>(); noise && noise->IsEnabled()) noise->Disturb(viewpoint);
  return viewpoint;
}

void NoiseProfile::Describe(Fields& fields) {
  fields.Add("position", position);
  fields.Add("rotation", rotation);
  fields.Add("frequency", frequency);
}

void CameraNoise::Describe(Fields& fields) {
  fields.Require("profile", profile);
  fields.Add("amplitudeGain", amplitudeGain);
}

void CameraNoise::Disturb(Viewpoint& viewpoint) const {
  const auto time = static_cast<float>(Clock::Now()) * profile->frequency;
  // The offset is turned by the rotation before the next line disturbs it, so it follows the
  // camera's undisturbed axes.
  viewpoint.position += viewpoint.rotation * (Tremble(time, {1, 1.13f, 0.83f}) * profile->position * amplitudeGain);
  viewpoint.rotation *= FromEuler(Tremble(time, {0.91f, 1.07f, 0.71f}) * profile->rotation * amplitudeGain);
}

void CameraBrain::Describe(Fields& fields) { fields.Add("defaultBlendTime", defaultBlendTime); }

void CameraBrain::UpdateAll() {
  VirtualCamera* live = HighestPriority();
  if (live) RunningList<CameraBrain>::ForEach([live](CameraBrain& brain) { brain.Follow(*live); });
}

void CameraBrain::Follow(VirtualCamera& live) {
  if (live_ != live) {
    // With nothing to blend from, the first view is a cut.
    blendSeconds_ = live_ ? defaultBlendTime : 0;
    blendElapsed_ = 0;
    // Starting from the view shown, not from the old camera's, keeps a takeover in mid-blend from
    // jumping.
    blendFrom_ = shown_;
    live_ = live;
  }
  blendElapsed_ += Clock::Delta();
  // With a blend time of 0 IsBlending is false, so the division is not reached.
  const float progress = IsBlending() ? Eased(Ease::InOutSine, blendElapsed_ / blendSeconds_) : 1;
  const Viewpoint to = live.GetViewpoint();
  shown_ = {Lerp(blendFrom_.position, to.position, progress), Slerp(blendFrom_.rotation, to.rotation, progress),
            Lerp(blendFrom_.fieldOfView, to.fieldOfView, progress)};
  Owner().SetPosition(shown_.position);
  Owner().SetRotation(shown_.rotation);
  Owner().RequireComponent<Camera>().fieldOfView = shown_.fieldOfView;
}
