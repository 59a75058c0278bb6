#pragma once

#include "framework/input/input_handler.h"

class TrailRenderer;

/// Slides its object along a reference's right and forward axes, by the finger's way on the plane.
class KZ_Movement_MoverInPlaneDireciton : public KZ_Input_InputHandlerWithPlane {
 public:
  void Describe(Fields& fields) override;

  float movementSpeed = 0;
  Ref<SceneObject> targetDirectionObject;  ///< Without one it stays put.

 private:
  void OnTapHold() override;
};

/// Slides its object with the finger: sideways and in depth, or with `_swapYZ` sideways and up. It needs an
/// `InputManager` and a main camera before it is created, and hears the finger from then on, enabled or not.
class MoveTool : public Component {
 public:
  void Describe(Fields& fields) override;

  void StartMove(Vec2 screen);
  void Move(Vec2 screen);

  float _sensitivity = 0;  ///< Times the frame's seconds: 60 keeps pace with the finger at 60 frames a second.
  bool _flipY = false;
  bool _swapYZ = false;
  bool _jumpToTouch = false;       ///< Unless the touch is on the layer "HairMesh".
  Vec3 _offset{0};                 ///< From the touch that it jumps to.
  Ref<SceneObject> _rayCastPoint;  ///< Optional: is aimed at `_lookAt`.
  Ref<SceneObject> _lookAt;

 private:
  void OnCreate() override;
  Vec3 PointUnder(Vec2 screen) const;

  Vec3 _lastPos{0};
  float _camDist = 0;
};

/// Keeps the trail on its object under the finger. Each press begins a new one.
class FingerTrail : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<TrailRenderer> _trailRenderer;
};
