/*
 * Fits the eyeliner to one eye and runs its stroke. Preparing selects that eye's data and gives
 * the mover the lid's poses and the two ends of the line. Activating colours the ink and sets the
 * pen back, and the mover is reset before the caller's completion runs.
 */
#include "game/tools/eyeliner.h"

#include "game/common/steps.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/line_mover.h"
#include "game/tools/tool_hints.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kInkMaterial = 1;

}  // namespace

void ToolEyeliner::ToolEyelinerEyeData::Describe(Fields& fields) {
  fields.Require("eyelinerPositions", eyelinerPositions);
  fields.Require("movementApplyEndPosition", movementApplyEndPosition);
}

void ToolEyeliner::Describe(Fields& fields) {
  ToolMakeUpBase::Describe(fields);
  fields.Add("eyeSideDataProvider", eyeSideDataProvider);
  fields.Require("eyelinerSkinnedMeshRenderer", eyelinerSkinnedMeshRenderer);
}

ToolMovementInOneAxis& ToolEyeliner::Mover() const { return Owner().RequireComponent<ToolMovementInOneAxis>(); }

void ToolEyeliner::Prepare(Eyelash& eyelash) {
  ToolMakeUpBase::Prepare(eyelash);
  // Has to precede `Selected()`, which gives the data of the side chosen here.
  eyeSideDataProvider.Select(eyelash.eyeSide);
  const ToolEyelinerEyeData& eye = eyeSideDataProvider.Selected();
  PlaceOutside();
  PutPenAtStart();
  Mover().toolMovementAnimationByProgress->weightsController.weights = eye.eyelinerPositions->weightsController.weights;
  Mover().applyStartPosition = EyelashInOutToolData.inPosition;
  Mover().applyEndPosition = eye.movementApplyEndPosition;
}

void ToolEyeliner::PutPenAtStart() const {
  gfx->SetLocalPosition(Vec3(0));
  // The position is local but the rotation is a world one, so the pen sits at the tool's origin
  // and is turned as at the eye, even while the tool waits outside.
  gfx->SetRotation(EyelashInOutToolData.inPosition->Rotation());
}

void ToolEyeliner::ActiveTheTool(Action onCompleteAction) {
  // Read at each activation, so a shade chosen since the last one shows.
  eyelinerSkinnedMeshRenderer->OwnMaterial(kInkMaterial)->SetColor(CurrentUpgrade->color);
  // An undo takes it away from the middle of the line.
  PutPenAtStart();
  ToolMakeUpBase::ActiveTheTool({this, [this, onCompleteAction] {
                                   Mover().Reset();
                                   onCompleteAction();
                                 }});
}

void ToolEyeliner::SetGuide() { HoldHint(GuidesHelper::ShowSwipeOutside(VelmoraTargetEyeHelper::TargetEyeSide)); }
