/*
 * Places and turns parts by the line from the main camera through a tool's tip.
 * PositionSetterAtRaycastToTip casts that line at its collider on each update and leaves the
 * result in `IsHit` and `LastHitInfo`. RotationSetterAtRaycast and SpriteAim read that result
 * without casting, so it is as fresh as the last GetTargetPosition. The other two setters need no
 * hit: one asks the collider for its closest point, the other follows the line's direction.
 */
#include "game/tools/aiming.h"

#include "framework/core/spatial.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

// The fallback also keeps an empty list away from the search for the nearest.
Vec3 NearestUp(const std::vector<Ref<SceneObject>>& providers, const SceneObject& part, Vec3 otherwise) {
  return providers.empty() ? otherwise : KZ_Utility_TransformFinder::FindNearest(providers, part.Position())->Up();
}

}  // namespace

// The ray starts at the camera and not at `point`, so a hit may lie in front of the tip as well as
// behind it.
Ray SightLineThrough(Vec3 point) {
  const SceneObject& camera = KZ_Input_InputManager::Instance().MainCam()->Owner();
  return {camera.Position(), KZ_Utility_PositionHelper::GetDirection(camera, point)};
}

void PositionSetterAtRaycastToTip::Describe(Fields& fields) {
  fields.Add("targetCollider", targetCollider);
  fields.Require("tipOfTool", tipOfTool);
  fields.Add("lerpSpeed", lerpSpeed);
  fields.Add("setStartIfNoHit", setStartIfNoHit);
}

Ray PositionSetterAtRaycastToTip::GetRay() const { return SightLineThrough(tipOfTool->Position()); }

// Without a collider this counts as a miss, so GetTargetPosition needs no case of its own for it.
std::optional<RaycastHit> PositionSetterAtRaycastToTip::RayCastToTargetCollider() const {
  constexpr float kReach = 100;
  return targetCollider ? targetCollider->Raycast(GetRay(), kReach) : std::nullopt;
}

// On a miss `LastHitInfo` keeps the earlier hit, so check `IsHit` before reading it. Returning the
// part's own position makes the easing in OnUpdate stand still.
Vec3 PositionSetterAtRaycastToTip::GetTargetPosition() {
  const std::optional<RaycastHit> hit = RayCastToTargetCollider();
  IsHit = hit.has_value();
  if (!hit) return (setStartIfNoHit ? *tipOfTool : Owner()).Position();
  LastHitInfo = *hit;
  return hit->point;
}

void PositionSetterAtRaycastToTip::OnUpdate() {
  // Takes a share of the way that is left. At speed 8 and a frame of 0.02 s the share is 0.16, so
  // a gap of 1 shrinks to 0.84 and then to about 0.71.
  Owner().SetPosition(Lerp(Owner().Position(), GetTargetPosition(), Clock::Delta() * lerpSpeed));
}

void PositionSetterAtNearestPointOnCollider::Describe(Fields& fields) {
  fields.Add("targetCollider", targetCollider);
  fields.Require("tipOfTool", tipOfTool);
}

void PositionSetterAtNearestPointOnCollider::OnUpdate() {
  if (targetCollider) Owner().SetPosition(targetCollider->ClosestPoint(tipOfTool->Position()));
}

void RotationSetterAtRaycast::Describe(Fields& fields) {
  fields.Require("raycaster", raycaster);
  fields.Add("rotateToStartIfNoHit", rotateToStartIfNoHit);
  fields.Add("lerpSpeed", lerpSpeed);
  fields.Add("directlySet", directlySet);
  fields.Add("reverseDirection", reverseDirection);
  fields.Add("upVectorProviders", upVectorProviders);
}

Vec3 RotationSetterAtRaycast::GetTargetDirection() const {
  // A caster that is switched off no longer refreshes `IsHit`, so its last hit is ignored as if it
  // had missed.
  if (!raycaster->IsHit || !raycaster->IsActiveAndEnabled()) return GetDefaultDirection();
  return reverseDirection ? -raycaster->LastHitInfo.normal : raycaster->LastHitInfo.normal;
}

Vec3 RotationSetterAtRaycast::GetUpVector() const { return NearestUp(upVectorProviders, Owner(), kUp); }

// A share of 1 arrives in one call. Even when the direction is the part's present forward, the up
// vector comes from GetUpVector, so the part can still roll.
void RotationSetterAtRaycast::SetRotation() {
  const float share = directlySet ? 1 : lerpSpeed * Clock::Delta();
  Owner().SetRotation(Slerp(Owner().Rotation(), GetLookDirection(GetTargetDirection()), share));
}

void RotationSetterAtToolTip::Describe(Fields& fields) {
  fields.Require("toolTip", toolTip);
  fields.Add("upVectorProviders", upVectorProviders);
}

// With no providers the part's own up goes back in, which keeps its roll from jumping to the
// world's up.
Vec3 RotationSetterAtToolTip::GetUpVector() const { return NearestUp(upVectorProviders, Owner(), Owner().Up()); }

void RotationSetterAtToolTip::OnUpdate() {
  Owner().SetRotation(LookRotation(SightLineThrough(toolTip->Position()).direction, GetUpVector()));
}

void SpriteAim::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Require("whiteSprite", whiteSprite);
  fields.Require("backGround", backGround);
  fields.Require("positionSetterAtRaycastToTip", positionSetterAtRaycastToTip);
}

void SpriteAim::OnCreate() {
  ToolEventsListener::OnCreate();
  SetItemsActive(false);
}

void SpriteAim::SubscribeEvents() {
  ToolEventsListener::SubscribeEvents();
  // A tap shows the ring without asking about the surface; the preparing callbacks then go by the
  // caster's `IsHit`.
  KZ_Input_InputManager::Tap.Connect(this, [this] { SetItemsActive(true); });
  KZ_Input_InputManager::Up.Connect(this, [this] { SetItemsActive(false); });
  HideAt(0);
}

void SpriteAim::UnsubscribeEvents() {
  ToolEventsListener::UnsubscribeEvents();
  KZ_Input_InputManager::Tap.Disconnect(this);
  KZ_Input_InputManager::Up.Disconnect(this);
}

void SpriteAim::SetValues(float newRatio) {
  ratio = newRatio;
  // The shader value is in degrees: a ratio of 0.25 gives 90, and 1 gives 360.
  whiteSprite->OwnMaterial()->SetFloat("_Arc1", ratio * 360);
}

void SpriteAim::SetItemsActive(bool active) {
  whiteSprite->SetEnabled(active);
  backGround->SetEnabled(active);
}

// Visibility is checked again with each new ratio, so the ring disappears when the tip slides off
// the surface and returns with it, filled as far as the hold has come.
void SpriteAim::OnToolPreparingApply(float preparingRatio) {
  SetValues(preparingRatio);
  SetSpritesIfActiveOrNot();
}

// `ratio` keeps the final value while hidden: 1 once applying has begun, 0 after a stop.
void SpriteAim::HideAt(float finalRatio) {
  SetValues(finalRatio);
  SetItemsActive(false);
}
