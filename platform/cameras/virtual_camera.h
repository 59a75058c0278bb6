#pragma once

#include "platform/scene/component.h"

/// All that a camera takes from a virtual one.
struct Viewpoint {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  float fieldOfView = 0;
};

/// A place to look from. It draws nothing: a `CameraBrain` shows the running one with the highest priority and, among
/// equals, the one enabled last.
class VirtualCamera : public Component {
 public:
  void Describe(Fields& fields) override;

  /// With the noise on the same object, if there is any.
  Viewpoint GetViewpoint() const;

  int priority = 10;
  float fieldOfView = 40;  ///< As `Camera::fieldOfView`.

 private:
  void OnEnable() override { RunningList<VirtualCamera>::Add(*this); }
  void OnDisable() override { RunningList<VirtualCamera>::Remove(*this); }
};

/// How a camera trembles at a gain of 1.
class NoiseProfile : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  Vec3 position{0};     ///< Metres along the camera's own axes.
  Vec3 rotation{0};     ///< Degrees about them.
  float frequency = 1;  ///< Swings a second, roughly.
};

/// Makes the virtual camera on its object tremble.
class CameraNoise : public Component {
 public:
  void Describe(Fields& fields) override;
  void Disturb(Viewpoint& viewpoint) const;

  std::shared_ptr<const NoiseProfile> profile;
  float amplitudeGain = 0;
};

/// Moves the camera on its object to the live virtual camera, and blends when another takes over.
class CameraBrain : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The phase of a frame that follows the late updates.
  static void UpdateAll();
  bool IsBlending() const { return blendElapsed_ < blendSeconds_; }

  float defaultBlendTime = 1;  ///< Seconds; read when a blend begins.

 private:
  void OnEnable() override { RunningList<CameraBrain>::Add(*this); }
  void OnDisable() override { RunningList<CameraBrain>::Remove(*this); }
  void Follow(VirtualCamera& live);

  Ref<VirtualCamera> live_;
  Viewpoint shown_;
  Viewpoint blendFrom_;
  float blendSeconds_ = 0;
  float blendElapsed_ = 0;
};
