#pragma once

#include "game/tools/tool.h"
#include "platform/physics/collider.h"

class Collider_ToolCleaningBrush;
class SkinnedMeshRenderer;
class ToolMovementWithLimit;

/// Is rubbed over the foam to take it off, and the dirt with it. When the finger lifts, it glides into the foam that is
/// left, so that the same loop again takes more.
class Tool_CleaningBrush : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();

  Ref<ToolMovementWithLimit> toolMovementWithLimit;
  Ref<Collider_ToolCleaningBrush> cleaningBrushCollider;
  float _blendShapePower = 10000;
  float _blendShapeDelay = 0.5f;
  bool isTouchingTheBubble = false;

 private:
  void OnToolApplying() override;
  void OnToolStoppedApply() override;
  void SetBlendShapes();
  void PlayHeartParticle() const;

  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  Ref<SceneObject> foam;
};

/// The bristles: a 2D trigger that pops the bubbles it meets.
class Collider_ToolCleaningBrush : public Component, public ITriggerListener, public IEyelashToolItemPrepare {
 public:
  static constexpr int kBubblesForOkay = 401;
  static constexpr int kBubblesForFullBar = 518;

  void Describe(Fields& fields) override { fields.Require("toolCleaningBrush", toolCleaningBrush); }
  void Prepare(Eyelash& eyelash) override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Tool_CleaningBrush> toolCleaningBrush;
  Signal<> Completed;  ///< Once an eye, with the bubble after the one that fills the bar.

 private:
  void DisableOBubble(Collider& bubble);
  void OnBubbleGone();
  void PlayBubbleBlowSound();
  void CheckForComplate();

  int _cleanedBubbleCount = 0;
  bool _isComplated = false;
  bool _isSoundPlaying = false;
};
