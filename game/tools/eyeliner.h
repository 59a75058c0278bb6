#pragma once

#include "game/tools/make_up.h"
#include "game/tools/pose_chain.h"

class Renderer;
class ToolMovementInOneAxis;

/// The poses that the pen passes along one lid.
class EyelinerPositions : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("weightsController", weightsController); }

  WeightController<TransformWeight> weightsController;
};

/// A swipe pushes it along a straight line, while its pen, which is its `gfx`, follows the curve of the lid.
class ToolEyeliner : public ToolMakeUpBase {
 public:
  struct ToolEyelinerEyeData {
    void Describe(Fields& fields);

    Ref<EyelinerPositions> eyelinerPositions;
    Ref<SceneObject> movementApplyEndPosition;
  };

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  void ActiveTheTool(Action onCompleteAction) override;
  ToolMovementInOneAxis& Mover() const;

  EyeSideDataProvider<ToolEyelinerEyeData> eyeSideDataProvider;
  Ref<Renderer> eyelinerSkinnedMeshRenderer;

 private:
  void SetGuide() override;
  void PutPenAtStart() const;
};
