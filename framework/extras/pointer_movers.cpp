/*
 * Turns finger movement into object movement. One mover takes steps on an input plane and turns
 * them by a reference's rotation; `MoveTool` compares successive world points under the finger, at
 * a fixed distance from the camera; the trail goes straight to the finger's point.
 */
#include "framework/extras/pointer_movers.h"

#include "framework/extras/motion.h"
#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/particles/trail_renderer.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

const Camera& MainCamera() { return *Ref(Camera::Main()); }

}  // namespace

void KZ_Movement_MoverInPlaneDireciton::Describe(Fields& fields) {
  KZ_Input_InputHandlerWithPlane::Describe(fields);
  fields.Add("movementSpeed", movementSpeed);
  fields.Add("targetDirectionObject", targetDirectionObject);
}

void KZ_Movement_MoverInPlaneDireciton::OnTapHold() {
  if (!targetDirectionObject) return;
  // Refreshes `TouchDeltaMovement`, which the next lines read.
  SetTouchDeltaMovement();
  // The finger never moves along the plane's own y, which is its normal.
  const Vec3 way(TouchDeltaMovement.x, 0, TouchDeltaMovement.z);
  MoveBy(Owner(), targetDirectionObject->Rotation() * way * movementSpeed);
}

void MoveTool::Describe(Fields& fields) {
  fields.Add("_sensitivity", _sensitivity);
  fields.Add("_flipY", _flipY);
  fields.Add("_swapYZ", _swapYZ);
  fields.Add("_jumpToTouch", _jumpToTouch);
  fields.Add("_offset", _offset);
  fields.Add("_rayCastPoint", _rayCastPoint);
  fields.Add("_lookAt", _lookAt);
}

void MoveTool::OnCreate() {
  InputManager::inst->OnClickCallback.Connect(this, &MoveTool::StartMove);
  InputManager::inst->OnDragCallback.Connect(this, &MoveTool::Move);
  // Measured once and used as the depth of every later point, so the finger's scale stays the same
  // however far the object moves.
  _camDist = glm::distance(MainCamera().Owner().Position(), Owner().Position());
}

Vec3 MoveTool::PointUnder(Vec2 screen) const { return MainCamera().ScreenToWorldPoint({screen, _camDist}); }

void MoveTool::StartMove(Vec2 screen) {
  // Set even without a jump, because `Move` measures its first step from here; otherwise a new
  // touch would add the gap from the previous one.
  _lastPos = PointUnder(screen);
  if (!_jumpToTouch) return;
  const LayerMask hair = LayerMask::Only(ReadLayer(DataNode("HairMesh")));
  // The jump happens only when the ray misses that layer.
  if (!Physics::Raycast(MainCamera().ScreenPointToRay(screen), Physics::kNoLimit, hair))
    Owner().SetPosition(_lastPos + _offset);
}

void MoveTool::Move(Vec2 screen) {
  // The direction runs from this object, not from `_rayCastPoint`, and is taken before the move
  // below.
  if (_rayCastPoint && _lookAt) _rayCastPoint->SetRotation(LookRotation(_lookAt->Position() - Owner().Position()));
  const Vec3 point = PointUnder(screen);
  // `exchange` stores the new point and returns the old one. A finger going from (1, 2) to (1.5,
  // 2.25) gives 0.5 sideways and a rise of 0.25, or -0.25 with `_flipY`; the z part is dropped.
  const Vec3 way = point - std::exchange(_lastPos, point);
  const float rise = _flipY ? -way.y : way.y;
  MoveBy(Owner(), (kRight * way.x + (_swapYZ ? kUp : kForward) * rise) * _sensitivity * Clock::Delta());
}

void FingerTrail::OnStart() { _trailRenderer = Owner().RequireComponent<TrailRenderer>(); }

void FingerTrail::OnUpdate() {
  constexpr float kDepth = 5;
  if (Input::PointerHeld()) Owner().SetPosition(MainCamera().ScreenToWorldPoint({Input::PointerPosition(), kDepth}));
  // Clearing after the move removes the streak that would otherwise join the last press to this
  // one.
  if (Input::PointerWentDown()) _trailRenderer->Clear();
}
