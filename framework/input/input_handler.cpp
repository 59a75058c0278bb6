/*
 * Turns the manager's press signals into taps that begin, hold and end, and measures the finger's
 * way on a plane. The Handle methods decide with CanTap and IsTapped whether a signal counts, and
 * then call the matching On method for derived classes. In the plane variant, OnTap sets the
 * starting points from which SetTouchDeltaMovement measures.
 */
#include "framework/input/input_handler.h"

#include "platform/input/input.h"

void KZ_Input_InputHandler::SubscribeEvents() {
  KZ_Input_InputManager::Tap.Connect(this, &KZ_Input_InputHandler::HandleTap);
  KZ_Input_InputManager::Up.Connect(this, &KZ_Input_InputHandler::HandleTapUp);
  KZ_Input_InputManager::Hold.Connect(this, &KZ_Input_InputHandler::HandleTapHold);
}

// Must mirror SubscribeEvents signal by signal, or a disabled handler would still hear presses.
void KZ_Input_InputHandler::UnsubscribeEvents() {
  KZ_Input_InputManager::Tap.Disconnect(this, &KZ_Input_InputHandler::HandleTap);
  KZ_Input_InputManager::Up.Disconnect(this, &KZ_Input_InputHandler::HandleTapUp);
  KZ_Input_InputManager::Hold.Disconnect(this, &KZ_Input_InputHandler::HandleTapHold);
}

void KZ_Input_InputHandler::HandleTap() {
  if (!CanTap()) return;
  IsTapped = true;
  OnTap();
}

void KZ_Input_InputHandler::HandleTapHold() {
  if (CanTap()) {
    // A press refused at first begins here once CanTap turns true; OnTapHold then follows from the
    // next hold signal.
    IsTapped ? OnTapHold() : HandleTap();
  } else if (IsTapped) {
    HandleTapUp();
  }
}

void KZ_Input_InputHandler::HandleTapUp() {
  // The release signal also comes for presses this handler never accepted, or has already ended.
  if (!IsTapped) return;
  OnTapUp();
  IsTapped = false;
}

void KZ_Input_InputHandlerWithPlane::Describe(Fields& fields) {
  KZ_Input_InputHandler::Describe(fields);
  fields.Add("plane", plane);
  fields.Add("touchDeltaMultiplier", touchDeltaMultiplier);
}

Vec3 KZ_Input_InputHandlerWithPlane::GetPointInPlane(const Ray& ray) const {
  // Without a meeting point the distance counts as 0, which yields the ray's origin in the plane's
  // space.
  return plane->InverseTransformPoint(ray.origin + ray.direction * GetLogicPlane().Intersect(ray).value_or(0));
}

float KZ_Input_InputHandlerWithPlane::GetDistanceToPlane(const Ray& ray, const Plane& target) {
  // A plane behind the ray would give a negative distance, so it counts as 0 too.
  return std::max(0.0f, target.Intersect(ray).value_or(0));
}

void KZ_Input_InputHandlerWithPlane::OnTap() {
  // Both starting points are renewed below, so the way from the last release to this press is not
  // counted.
  TouchDeltaMovement = TouchTotalMovement = TouchDeltaMovementMP = Vec3(0);
  _previousPointOnPlane = GetPointInPlaneWithCurrentTouchRay();
  _previousPointOnPlaneMP = Input::PointerPosition();
}

void KZ_Input_InputHandlerWithPlane::SetTouchDeltaMovement() {
  const Vec3 point = GetPointInPlaneWithCurrentTouchRay();
  // Stores the new point while reading the old: from x = 2 to x = 5 with a multiplier of 2 gives
  // 6. A second call in the same frame would therefore measure 0 and overwrite the result.
  TouchDeltaMovement = (point - std::exchange(_previousPointOnPlane, point)) * touchDeltaMultiplier;
  TouchTotalMovement += TouchDeltaMovement;
  const Vec2 pixel = Input::PointerPosition();
  TouchDeltaMovementMP = Vec3(pixel - std::exchange(_previousPointOnPlaneMP, pixel), 0);
}
