/*
 * Pushes the vertices of a mesh from a start shape toward an end shape wherever the tool touches
 * it. Pointer signals lead to a sphere cast from the tool's tip, and a hit moves the vertices near
 * it. When the touch slips off or ends, a routine goes on pushing at the last hit with fading
 * strength. Both ways end in MovePoints, which keeps each vertex's progress and rebuilds the mesh
 * from it.
 */
#include "game/eyelashes/shapes_morpher.h"

#include "framework/input/input_manager.h"
#include "framework/services/vibration.h"
#include "game/tools/aiming.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

void ShapesMorpher::Describe(Fields& fields) {
  fields.Require("_startShape", _startShape);
  fields.Require("_endShape", _endShape);
  fields.Add("_toolRaycastPoint", _toolRaycastPoint);
  fields.Add("_marker", _marker);
  fields.Add("_radius", _radius);
  fields.Add("sphereCastRadius", sphereCastRadius);
  fields.Add("_strength", _strength);
  fields.Add("_falloffCurve", _falloffCurve);
  fields.Add("_horizontalStrength", _horizontalStrength);
  fields.Add("_verticalStrength", _verticalStrength);
  fields.Add("_flowStrength", _flowStrength);
  fields.Add("_flowDuration", _flowDuration);
  fields.Add("_flowCurve", _flowCurve);
  fields.Add("_horizontalFlow", _horizontalFlow);
  fields.Add("_verticalFlow", _verticalFlow);
  fields.Add("_useStartFlow", _useStartFlow);
  fields.Add("_startFlowDuration", _startFlowDuration);
  fields.Add("targetLayer", targetLayer);
  fields.Add("_startFalloff", _startFalloff);
  fields.Add("initAtStart", initAtStart);
}

void ShapesMorpher::OnStart() {
  if (initAtStart) Initialize();
}

void ShapesMorpher::Initialize() {
  // Running the rest twice would append a second set of strengths and connect the signals again.
  if (std::exchange(_isInitialized, true) || !IsActiveAndEnabled()) return;
  Log::Info("Initialized");
  InputManager::inst->OnClickCallback.Connect(this, &ShapesMorpher::StartManipulate);
  InputManager::inst->OnDragCallback.Connect(this, &ShapesMorpher::Manipulate);
  InputManager::inst->OnClickEndCallback.Connect(this, &ShapesMorpher::EndManipulate);

  // The work is done on a copy, because MovePoints blends from the untouched start shape each
  // time.
  _mesh = std::make_shared<Mesh>(*_startShape);
  Owner().RequireComponent<MeshRenderer>().mesh = _mesh;
  Owner().RequireComponent<MeshCollider>().mesh = _mesh;
  InitDictionaries();
  if (_marker) _marker->SetLocalScale(Vec3(_radius));
  // The tables must be filled by now, since the flow indexes them. Nothing has been touched yet,
  // so it flows around the initial _lastHitPos; the default _startFalloff has 1 at both ends,
  // which makes the distance irrelevant.
  if (_useStartFlow) StartRoutine(Flow(_startFalloff, _startFlowDuration));
}

void ShapesMorpher::OnDisable() {
  _manipulating = false;
  if (const Ref<InputManager> pointer = InputManager::inst) {
    for (auto* signal : {&pointer->OnClickCallback, &pointer->OnDragCallback, &pointer->OnClickEndCallback})
      signal->Disconnect(this);
  }
}

// Both shapes must list their vertices in the same order, and there must be at least one. An end
// shape with fewer vertices throws from at().
void ShapesMorpher::InitDictionaries() {
  const std::vector<Vec3>& from = _startShape->Data().positions;
  std::vector<float> ways;
  for (size_t i = 0; i < from.size(); ++i) ways.push_back(glm::distance(from[i], _endShape->Data().positions.at(i)));
  const auto [shortest, longest] = std::ranges::minmax(ways);
  // Ways of 0.01, 0.02 and 0.03 give strengths of 2, 1.5 and 1. If all ways are equal, each vertex
  // gets 2.
  for (const float way : ways) _distanceToStrength.push_back(Remap(way, shortest, longest, 2, 1));
  _pointsNormalizedPos.assign(from.size(), Vec3(0));
}

Ray ShapesMorpher::GetRay() const {
  return {_toolRaycastPoint->Position(), SightLineThrough(_toolRaycastPoint->Position()).direction};
}

std::optional<RaycastHit> ShapesMorpher::Touch() {
  // The cast begins a little in front of the tip, which may be touching already.
  const Ray ray = GetRay();
  const auto hit = Physics::SphereCast({ray.PointAt(-2 * sphereCastRadius), ray.direction}, sphereCastRadius,
                                       Physics::kNoLimit, targetLayer);
  if (hit && _marker) _marker->SetPosition(hit->point);
  return hit;
}

void ShapesMorpher::StartManipulate(Vec2) {
  // A press that misses the mesh can still become a touch: the first hit of the drag sets the flag
  // without moving anything, and the next one pushes.
  _manipulating = !KZ_Input_InputManager::Instance().IsTappedUI() && Touch();
  if (_manipulating) _wasFlowing = false;
}

void ShapesMorpher::Manipulate(Vec2) {
  if (KZ_Input_InputManager::Instance().IsTappedUI()) return;
  const std::optional<RaycastHit> hit = Touch();
  if (!hit) {
    // This must come before StartAfterFlow, which fills _afterTouch. The id stays set even when
    // the flow has run out, so further misses start no new flow until a hit clears it, and
    // _wasFlowing keeps the release from starting another.
    _wasFlowing |= !_afterTouch;
    if (!_afterTouch) StartAfterFlow();
  } else if (std::exchange(_manipulating, true)) {
    Touched.Emit();
    _lastHitPos = hit->point;
    ManipulatePoints(hit->point);
    _wasFlowing = false;
    if (_afterTouch) StopRoutine(*std::exchange(_afterTouch, std::nullopt));
  }
}

void ShapesMorpher::EndManipulate(Vec2) {
  if (std::exchange(_manipulating, false) && !_wasFlowing) StartAfterFlow();
}

void ShapesMorpher::StartAfterFlow() {
  if (_afterTouch) StopRoutine(*_afterTouch);
  _afterTouch = StartRoutine(Flow(_flowCurve, _flowDuration));
}

// The curve is held by reference across frames, so it must outlive the routine; the callers pass
// members. Halfway through, the strength is half of _flowStrength. A duration of 0 ends before the
// division.
Routine ShapesMorpher::Flow(const Curve& curve, float duration) {
  for (float t = 0; t < duration; t += Clock::Delta()) {
    MovePoints(_lastHitPos, curve, (1 - t / duration) * _flowStrength, _verticalFlow, _horizontalFlow);
    co_await Wait::Frame();
  }
}

void ShapesMorpher::MovePoints(Vec3 pos, const Curve& curve, float strength, float vertInfluence, float horInfluence) {
  constexpr float kShareOfTheWayASecond = 0.001f * 60;
  if (isToolApplying) Vibration::Instance().PlayByTime(0.2f);
  // At strength, influence and curve value 1, a vertex with factor 1 comes 0.06 of its way a
  // second and needs about 17 seconds; one with factor 2 needs half of that.
  const Vec3 push = Vec3(horInfluence, vertInfluence, horInfluence) * strength * kShareOfTheWayASecond * Clock::Delta();
  std::vector<Vec3> vertices = _mesh->Data().positions;
  float sum = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    // With a radius of 0.01, a vertex 0.0025 away has a closeness of 0.75.
    const float closeness = Clamp01(1 - glm::distance(pos, Owner().TransformPoint(vertices[i])) / _radius);
    Vec3& come = _pointsNormalizedPos[i];
    come = glm::clamp(come + push * curve.Evaluate(closeness) * _distanceToStrength[i], 0.0f, 1.0f);
    // Blending from the two fixed shapes, and not from the current place, keeps rounding errors
    // from piling up. Each axis has its own share, so the path need not be straight.
    vertices[i] = glm::mix(_startShape->Data().positions[i], _endShape->Data().positions[i], come);
    sum += (come.x + come.y + come.z) / 3;
  }
  Progress = sum / vertices.size();
  _mesh->SetVertices(vertices);
  _mesh->RecalculateNormals();
}
