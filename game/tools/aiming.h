#pragma once

// A tool floats in front of the face. These keep its parts on the surface that the player sees behind its tip.

#include "game/tools/tool.h"
#include "platform/physics/collider.h"

class SpriteRenderer;

/// Eases its part to where the camera's ray through the tip meets the collider.
class PositionSetterAtRaycastToTip : public Component {
 public:
  void Describe(Fields& fields) override;

  Ray GetRay() const;
  Vec3 GetDirection() const { return GetRay().direction; }
  std::optional<RaycastHit> RayCastToTargetCollider() const;
  /// Casts, and so brings `IsHit` up to date.
  Vec3 GetTargetPosition();

  Ref<Collider> targetCollider;
  Ref<SceneObject> tipOfTool;
  float lerpSpeed = 8;           ///< The share of the way that a second would cover.
  bool setStartIfNoHit = false;  ///< Go to the tip, rather than stay.

  bool IsHit = false;
  RaycastHit LastHitInfo;

 private:
  void OnUpdate() override;
};

/// Keeps its part at the collider's point nearest to the tip.
class PositionSetterAtNearestPointOnCollider : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Collider> targetCollider;
  Ref<SceneObject> tipOfTool;

 private:
  void OnUpdate() override;
};

/// Turns its part's +z along the normal of the surface that a caster has hit.
class RotationSetterAtRaycast : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetRotation();
  Vec3 GetTargetDirection() const;
  Vec3 GetDefaultDirection() const { return rotateToStartIfNoHit ? _startDirection : Owner().Forward(); }
  Vec3 GetUpVector() const;
  Quat GetLookDirection(Vec3 direction) const { return LookRotation(direction, GetUpVector()); }

  Ref<PositionSetterAtRaycastToTip> raycaster;
  bool rotateToStartIfNoHit = false;
  float lerpSpeed = 8;
  bool directlySet = false;
  bool reverseDirection = false;
  std::vector<Ref<SceneObject>> upVectorProviders;  ///< The nearest gives the up direction.

 private:
  void OnCreate() override { _startDirection = Owner().Forward(); }
  void OnUpdate() override { SetRotation(); }

  Vec3 _startDirection = kForward;
};

/// Turns its part's +z along the camera's ray through the tip.
class RotationSetterAtToolTip : public Component {
 public:
  void Describe(Fields& fields) override;
  Vec3 GetUpVector() const;

  Ref<SceneObject> toolTip;
  std::vector<Ref<SceneObject>> upVectorProviders;

 private:
  void OnUpdate() override;
};

/// A ring that fills between the touch and the start of applying, while the tip is on the surface.
class SpriteAim : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void SetValues(float newRatio);
  void SetItemsActive(bool active);
  void SetSpritesIfActiveOrNot() { SetItemsActive(positionSetterAtRaycastToTip->IsHit); }

  float ratio = 0;
  Ref<SpriteRenderer> whiteSprite;  ///< Its material has the shader Arc.
  Ref<SpriteRenderer> backGround;
  Ref<PositionSetterAtRaycastToTip> positionSetterAtRaycastToTip;

 private:
  void OnCreate() override;
  void OnToolStartedPreparingApply() override { SetSpritesIfActiveOrNot(); }
  void OnToolPreparingApply(float preparingRatio) override;
  void OnToolStartedApply() override { HideAt(1); }
  void OnToolStoppedApply() override { HideAt(0); }
  void OnToolStoppedPreparing() override { HideAt(0); }
  void HideAt(float finalRatio);
};

/// The ray from the main camera through `point`.
Ray SightLineThrough(Vec3 point);
