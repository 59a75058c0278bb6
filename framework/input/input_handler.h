#pragma once

#include "framework/events/event_listener.h"
#include "framework/input/input_manager.h"

/// Hears every press while it is enabled, and follows those that `CanTap` allows. A press that becomes allowed midway
/// begins its tap then; one that stops being allowed ends it.
class KZ_Input_InputHandler : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override { fields.Add("canTap", canTap); }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  virtual void HandleTap();
  virtual void HandleTapHold();
  virtual void HandleTapUp();
  virtual bool CanTap() { return canTap; }

  bool canTap = true;
  bool IsTapped = false;  ///< Inside a tap. Disabling the handler leaves it as it is.

 protected:
  static KZ_Input_InputManager& GetInputManager() { return KZ_Input_InputManager::Instance(); }

  virtual void OnTap() {}
  virtual void OnTapHold() {}
  virtual void OnTapUp() {}
};

/// Also measures the finger's way on a plane. An override of the three tap operations begins with this class's.
class KZ_Input_InputHandlerWithPlane : public KZ_Input_InputHandler {
 public:
  void Describe(Fields& fields) override;

  Ray GetTouchRay() const { return GetInputManager().GetTouchRay(); }
  Plane GetLogicPlane() const { return {plane->Position(), plane->Up()}; }
  /// In `plane`'s own space. A ray along the plane meets it at its own origin.
  Vec3 GetPointInPlane(const Ray& ray) const;
  Vec3 GetPointInPlaneWithCurrentTouchRay() const { return GetPointInPlane(GetTouchRay()); }
  /// 0 when the ray does not meet it.
  static float GetDistanceToPlane(const Ray& ray, const Plane& target);
  void SetTouchDeltaMovement();

  Ref<SceneObject> plane;  ///< The plane passes through it, square to its up direction.
  float touchDeltaMultiplier = 1;
  Vec3 TouchDeltaMovement{0};    ///< Since the last update, in `plane`'s own space, times the multiplier.
  Vec3 TouchTotalMovement{0};    ///< The sum of those since the tap began.
  Vec3 TouchDeltaMovementMP{0};  ///< Since the last update, in screen pixels.

 protected:
  void OnTap() override;
  void OnTapHold() override { SetTouchDeltaMovement(); }
  void OnTapUp() override { SetTouchDeltaMovement(); }

 private:
  Vec3 _previousPointOnPlane{0};
  Vec2 _previousPointOnPlaneMP{0};
};
