/*
 * Moves a virtual camera over a sphere as a tool is dragged, binds that camera to the tool while
 * the tool is active, and eases or copies fields of view. The tool's listener looks the camera up
 * by id and hands it the tool; each late update then picks a raw target, projects it onto the
 * sphere and damps position and rotation toward it. The pivot rests on the pose taken in OnCreate,
 * so that pose has to be there before the first late update.
 */
#include "game/tools/tool_camera.h"

#include "framework/services/cameras.h"
#include "game/tools/mover.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/render/camera.h"

void CameraMovementWithTool::Describe(Fields& fields) {
  fields.Add("smoothTime", smoothTime);
  fields.Add("rotationSmoothTime", rotationSmoothTime);
  fields.Add("ySpeedMultiplier", ySpeedMultiplier);
  fields.Add("xzSpeedMultiplier", xzSpeedMultiplier);
  fields.Add("pivotDistance", pivotDistance);
}

void CameraMovementWithTool::OnCreate() {
  _startPosition = Owner().Position();
  _startForwardDirection = Owner().Forward();
}

void CameraMovementWithTool::Initialize(SceneObject& mover) {
  target = mover;
  // The world offset is turned back into the tool's own axes, so that multiplying it by the tool's
  // later rotation swings it round with the tool.
  _startVectorRelativeToTool = glm::conjugate(mover.Rotation()) * (Owner().Position() - mover.Position());
  SetToRelativePositionWithTool();
}

void CameraMovementWithTool::SetToRelativePositionWithTool() {
  if (target) OverridePosition = target->Position() + target->Rotation() * _startVectorRelativeToTool;
}

// Without a tool the camera aims for its start, and an override wins over the lead. The lead is
// added to the camera's present place: with the default multipliers a velocity of (2, 1, 0) aims
// (0.5, 0, 0) away from it.
Vec3 CameraMovementWithTool::RawTarget() const {
  if (!target) return _startPosition;
  if (SetToOverridePosition) return OverridePosition;
  const Vec3 lead(xzSpeedMultiplier, ySpeedMultiplier, xzSpeedMultiplier);
  return Owner().Position() + target->RequireComponent<IToolMover>().Velocity() * lead;
}

void CameraMovementWithTool::OnLateUpdate() {
  if (!Owner().RequireComponent<VirtualCamera>().IsEnabled()) return;
  // Takes the point of the sphere that lies toward the raw target. With the pivot at (0, 0, 0.3),
  // a distance of 0.3 and a raw target of (0.4, 0, 0), the unit vector is (-0.8, 0, 0.6) and the
  // point (0.24, 0, 0.12).
  const Vec3 onSphere = Pivot() - Normalized(Pivot() - RawTarget()) * pivotDistance;
  Vec3 position = SmoothDamp(Owner().Position(), onSphere, _velocity, smoothTime, Clock::Delta());
  position.y = _startPosition.y;
  Owner().SetPosition(position);
  Owner().SetRotation(
      SmoothDampQuaternion(Owner().Rotation(), LookRotation(Pivot() - position), _angleVelocity, rotationSmoothTime));
}

Quat CameraMovementWithTool::SmoothDampQuaternion(Quat current, Quat target, Vec3& angleVelocity, float smoothTime) {
  Vec3 angles = ToEuler(current);
  const Vec3 wanted = ToEuler(target);
  for (int axis = 0; axis < 3; ++axis) {
    // Goes the short way round: from 350 to 10 degrees the remainder is 20, so the angle heads for
    // 370 instead of turning back through 340.
    const float nearest = angles[axis] + std::remainder(wanted[axis] - angles[axis], 360.0f);
    angles[axis] = SmoothDamp(angles[axis], nearest, angleVelocity[axis], smoothTime, Clock::Delta());
  }
  return FromEuler(angles);
}

// The override is refreshed before the base reads it, and the flag is raised anew each time, so
// clearing it elsewhere does not last. Without a tool the camera stays where it is instead of
// drifting back to its start.
void CameraMovementFollowWithStartTransform::OnLateUpdate() {
  if (!target) return;
  SetToRelativePositionWithTool();
  SetToOverridePosition = true;
  CameraMovementWithTool::OnLateUpdate();
}

CameraMovementWithTool* ToolCameraFinder::GetCamera() const {
  if (targetCameraId.empty()) return nullptr;
  return KZ_CameraSystem_CameraManager::Instance()
      .GetCamera(targetCameraId)
      .Owner()
      .GetComponent<CameraMovementWithTool>();
}

// IsActivated is set even when no camera was found, and an Init made ahead of the activation is
// not repeated by it.
void ToolCameraFinder::Init() {
  _camera = GetCamera();
  if (_camera) _camera->Initialize(Owner());
  IsActivated = true;
}

void ToolCameraFinder::Forget() {
  _camera = nullptr;
  IsActivated = false;
}

void ToolCameraFinder::OnToolActivated() {
  if (!IsActivated) Init();
}

void ToolCameraFinder::OnToolDeactivated() {
  Forget();
  // Tools share cameras, and the next may have taken this one already.
  if (CameraMovementWithTool* camera = GetCamera(); camera && camera->target == Owner()) camera->target = nullptr;
}

void ToolCameraFinder::SetToOverridePosition(bool overriding) {
  if (_camera) _camera->SetToOverridePosition = overriding;
}

void ToolCameraFinder::SetToRelativePositionWithTool() {
  if (_camera) _camera->SetToRelativePositionWithTool();
}

void CameraFowHandlerOnToolControl::Describe(Fields& fields) {
  fields.Add("fovOnToolControl", fovOnToolControl);
  fields.Add("speedCalculator", speedCalculator);
}

void CameraFowHandlerOnToolControl::SubscribeEvents() {
  ToolStaticEvents::ToolStartedControl.Connect(this, &CameraFowHandlerOnToolControl::OnToolStartedControl);
  ToolStaticEvents::ToolStoppedControl.Connect(this, &CameraFowHandlerOnToolControl::OnToolStoppedControl);
}

void CameraFowHandlerOnToolControl::UnsubscribeEvents() {
  ToolStaticEvents::ToolStartedControl.Disconnect(this);
  ToolStaticEvents::ToolStoppedControl.Disconnect(this);
}

// The field of view found here is the one that the view returns to when the player lets go of the
// tool.
void CameraFowHandlerOnToolControl::OnStart() {
  _fovOnStart = Owner().RequireComponent<VirtualCamera>().fieldOfView;
  speedCalculator.Init(_fovOnStart);
}

void CameraFowHandlerOnToolControl::OnUpdate() {
  if (speedCalculator.IsOnTarget(0.001f)) return;
  speedCalculator.Update();
  Owner().RequireComponent<VirtualCamera>().fieldOfView = speedCalculator.CurrentValue();
}

void OverlayCamera::Describe(Fields& fields) { fields.Require("targetCamera", targetCamera); }

void OverlayCamera::OnLateUpdate() { Owner().RequireComponent<Camera>().fieldOfView = targetCamera->fieldOfView; }
