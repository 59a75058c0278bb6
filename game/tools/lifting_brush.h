#pragma once

#include "game/eyelashes/eyelash.h"
#include "game/tools/swipes.h"
#include "platform/render/skinned_mesh_renderer.h"

struct EyelashLiftingBrushToolMovementAxisData : ToolMovementAxisData {
  void Describe(Fields& fields);

  NamedBlendShape brushShape;  ///< The lash shape that this stroke raises.
  int brushIndex = 0;          ///< Of `brushShape`, once the brush is prepared for an eye.
};

/// The strokes at one eye.
class LashLiftingPositions : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("toolsMovementAxisData", toolsMovementAxisData); }

  std::vector<EyelashLiftingBrushToolMovementAxisData> toolsMovementAxisData;
};

/// Each stroke lays one group of lashes back over the pad.
class EyelashLiftingSwipeUpBrushMovement : public OnlySwipeMovementMechanic<EyelashLiftingBrushToolMovementAxisData> {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  void OnComplete() override;

  Ref<SceneObject> jumpTransform;  ///< Hops after each stroke.
  float jumpStrength = 0;
  int brushedEyelashCount = 0;

 private:
  void OnLateUpdate() override;
  void SetBlendShape(int index, float target, float duration);
  void PlayLashLiftingSound();
  void CheckIfPlayHeartParticle();

  Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
};

/// Is pushed up through the eye's five strokes, and rolls on the way as each stroke's chain of poses says.
class ToolLashLiftingBrush : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  /// It has its own completion, and does not run the one given.
  void ActiveTheTool(Action) override;

  EyelashLiftingSwipeUpBrushMovement& MovementMechanic() const;
  /// Puts the posed part back where it began, within the tool.
  void SetControllerTransform();

  Ref<SceneObject> toolAnimationByProgressControlledTransform;

 private:
  /// Noted on first use, since the tool is prepared before it has been shown.
  std::optional<TransformData> _controlledTransformStartPosition;
};
