#pragma once

#include "framework/core/speed_calculator.h"
#include "game/tools/tool.h"

class Camera;
class IToolMover;

/// Lets a virtual camera drift with a tool. It stays at its height, on a sphere about a pivot in front of where it
/// began, and keeps looking at that pivot, so that the eye stays framed.
class CameraMovementWithTool : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Follows the `IToolMover` on that object.
  void Initialize(SceneObject& mover);
  /// Makes the place that it had relative to the tool, when it was bound, its `OverridePosition`.
  void SetToRelativePositionWithTool();
  Vec3 Pivot() const { return _startPosition + _startForwardDirection * pivotDistance; }
  /// Damps each Euler angle by itself.
  static Quat SmoothDampQuaternion(Quat current, Quat target, Vec3& angleVelocity, float smoothTime);

  float smoothTime = 0.1f;
  float rotationSmoothTime = 0.02f;
  // How far it leads, in seconds of the tool's velocity.
  float ySpeedMultiplier = 0;
  float xzSpeedMultiplier = 0.25f;
  float pivotDistance = 0.3f;

  Ref<SceneObject> target;
  bool SetToOverridePosition = false;
  Vec3 OverridePosition{0};

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Vec3 RawTarget() const;

  Vec3 _startVectorRelativeToTool{0};
  Vec3 _velocity{0};
  Vec3 _angleVelocity{0};
  Vec3 _startPosition{0};
  Vec3 _startForwardDirection = kForward;
};

/// Keeps the offset from the tool that it began with.
class CameraMovementFollowWithStartTransform : public CameraMovementWithTool {
 private:
  void OnLateUpdate() override;
};

/// Binds the eye's camera to its tool, from the tool's activation to its deactivation.
class ToolCameraFinder : public ToolEventsListener, public IEyelashToolItemPrepare {
 public:
  void Prepare(Eyelash&) override { Forget(); }
  void Init();
  /// Null when the camera of that name does not follow tools.
  CameraMovementWithTool* GetCamera() const;

  // These two do nothing while no camera is bound.
  void SetToOverridePosition(bool overriding);
  void SetToRelativePositionWithTool();

  std::string targetCameraId;
  bool IsActivated = false;

 private:
  void OnToolActivated() override;
  void OnToolDeactivated() override;
  void Forget();

  Ref<CameraMovementWithTool> _camera;
};

/// Narrows its virtual camera's view while the player holds a tool.
class CameraFowHandlerOnToolControl : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void OnToolStartedControl(ToolType, bool) { speedCalculator.targetValue = fovOnToolControl; }
  void OnToolStoppedControl(ToolType, bool) { speedCalculator.targetValue = _fovOnStart; }

  float fovOnToolControl = 30;
  KZ_SpeedCalculator speedCalculator;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _fovOnStart = 0;
};

/// Keeps the field of view of the camera on its object equal to another's.
class OverlayCamera : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Camera> targetCamera;

 private:
  void OnLateUpdate() override;
};
