#pragma once

#include "game/tools/line_mover.h"

class LashLiftingCurledEyelash;

/// The pad on one lid. Its animation runs from laid on, at ratio 0, to peeled off.
class LashLiftingSilicon : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  bool CanTap() override { return false; }

  /// Shows `ratio`.
  void SetRatio();
  void SetRatioIn(float targetRatio, float duration);

  Ref<Animator> animator;  ///< Its parameter "time" gives its clip's time.
  float animLength = 1;
  float ratio = 1;

 private:
  void OnCreate() override;
};

/// Marks a pad for designers.
class SiliconToolMovementHandler : public Component {};

/// Peels the pad along its line, and lets the lashes spring up behind it.
class SiliconRemoverMovementHandler : public ToolMovementInOneAxis {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;

  // Until the first touch the pad shows their product, as a hint.
  float ratioForAnim = 0;
  float animRatioMultiplier = 1;

 private:
  void Init();
  void OnTap() override;
  void OnUpdate() override;
  void OnToolProgressUpdated() override;
  void OnToolCompleted() override;
  void ShowPadAt(float ratio);

  Ref<LashLiftingSilicon> _lashLiftingSilicon;
  Ref<LashLiftingCurledEyelash> _lashLiftingCurledEyelash;
  bool _isTapped = false;
  bool _isCompleted = false;
};

/// Its line runs from where it comes in to where it leaves.
class SiliconRemoverHand : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  ToolMovementInOneAxis& Mover() const { return Owner().RequireComponent<ToolMovementInOneAxis>(); }

  EyeSideDataProvider<Ref<SceneObject>> hands;  ///< The model for each eye.
};
