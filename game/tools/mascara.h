#pragma once

#include "game/tools/mover.h"
#include "game/tools/swipes.h"
#include "platform/physics/collider.h"

class MascaraUpgrader;
class PositionSetterAtRaycastToTip;
class RotationSetterAtRaycast;
class ToolUpgrader;

struct AnalyticsColorData {
  /// The share of `wanted` that has been used; 1 when nothing is wanted.
  float ShareOf(const std::vector<UpgradeKind>& wanted) const;

  std::vector<UpgradeKind> colors;  ///< Each once, in the order of first use.
};

/// The mascara's wand, which works only while its tip is on the lashes. The painters below it do the colouring.
/// What it knows of the colours that were used covers both eyes.
class Tool_PainterMascara : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();
  void DeactivateTheTool() override;
  bool CanTap() override;

  bool IsTouchingEyelash() const;

  Ref<PositionSetterAtRaycastToTip> painterPositioner;
  Ref<PositionSetterAtRaycastToTip> positionSetterAtRaycastToTip;
  Ref<RotationSetterAtRaycast> rotationSetterAtRaycast;
  Ref<MascaraUpgrader> mascaraUpgrader;

  AnalyticsColorData analyticsColorData;
  bool isAccuracyFull = false;  ///< The step says so before it sends the tool away.

 private:
  void OnUpdate() override { CheckIfPaintingStarted(); }
  void OnToolApplying() override;
  void CheckIfPaintingStarted();
  virtual void OnPaintingStarted() { SetIsOkayButtonActivated(true); }
  void CheckIfCorrectType();
  /// Where its hand's loop is drawn: from where the wand waits, clear of the lashes, down onto their middle.
  virtual HandPath HandWay() const { return {lashesMiddle}; }

  Ref<SceneObject> lashesMiddle;
  bool _isPaintingStarted = false;
  bool isCorrectType = false;
  bool anyTimeWrongType = false;
};

/// The wand that is led through a series of strokes, which begin off the lashes.
class ToolPainterMascaraV2 : public Tool_PainterMascara {
 public:
  bool CanTap() override { return ToolBase::CanTap(); }

 private:
  /// The last stroke ends the step, and the first would only take the okay button away again.
  void OnPaintingStarted() override {}
  /// Its strokes take it onto the lashes, wherever the finger goes.
  HandPath HandWay() const override { return {}; }
};

/// Marks a painter's object for designers.
class Painter : public Component {};

/// The strokes are given for the left eye, and mirrored for the right.
class PaintingV2MovementMechanic : public OnlySwipeMovementMechanic<ToolMovementAxisData> {
 public:
  void Prepare(Eyelash& eyelash) override;
};

/// Lets the lashes hold the wand back.
class ToolMovementPainter : public ToolMovementWithLimit {
 public:
  void Describe(Fields& fields) override;

  float toolTouchingSmoothTime = 0.35f;

 private:
  void OnCreate() override;
  void OnUpdate() override { SetToolSmoothTime(); }
  void SetToolSmoothTime();

  Ref<Tool_PainterMascara> PainterMascara;
  float _toolFreeSmoothTime = 0;
};

/// Pushes the bend triggers that the collider on its object touches.
class PainterBlendShapeEffector : public Component, public ITriggerListener {
 public:
  void Describe(Fields& fields) override { fields.Add("force", force); }
  void OnTriggerStay(Collider& other) override;

  float force = 0;
};

/// Keeps `painter` on for as long as the tool is at work and not changing its colour.
class PainterEnablerV2 : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;

  Ref<ToolUpgrader> toolUpgrader;
  Ref<SceneObject> painter;

 private:
  void OnUpdate() override;
};
