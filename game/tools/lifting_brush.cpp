/*
 * Lifts the lashes stroke by stroke. Preparing gives the swipe mechanic the eye's strokes, looks
 * up the lash shape of each and aims their poses at this tool's moving part. During a stroke the
 * mover's ratio sets the weight of the current shape; completing it settles the shape at full,
 * makes the tool hop and advances the bar, and then the base mechanic takes over.
 */
#include "game/tools/lifting_brush.h"

#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "framework/services/vibration.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/tool_hints.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

namespace {

using Strokes = EyelashLiftingSwipeUpBrushMovement;

constexpr float kSettleSeconds = 0.1f;
constexpr float kHopSeconds = 0.5f;

}  // namespace

void EyelashLiftingBrushToolMovementAxisData::Describe(Fields& fields) {
  ToolMovementAxisData::Describe(fields);
  fields.Require("brushShape", brushShape);
}

void Strokes::Describe(Fields& fields) {
  OnlySwipeMovementMechanic::Describe(fields);
  fields.Require("jumpTransform", jumpTransform);
  fields.Add("jumpStrength", jumpStrength);
}

void Strokes::Prepare(Eyelash& eyelash) {
  OnlySwipeMovementMechanic::Prepare(eyelash);
  brushedEyelashCount = 0;
  _skinnedMeshRenderer = eyelash.SkinnedMeshRenderer();
}

void Strokes::OnLateUpdate() {
  // Between strokes there may be no current one, and an inactive tool must not write to the
  // lashes. A ratio of 0.4 gives a weight of 40.
  if (const auto* stroke = GetCurrentType(); stroke && Tool->IsActivated) {
    _skinnedMeshRenderer->SetBlendShapeWeight(stroke->brushIndex, mover->CurrentRatio() * 100);
  }
}

void Strokes::OnComplete() {
  Vibration::Instance().Light();
  if (const auto* stroke = GetCurrentType()) {
    // The last weight drawn may be short of 100, so the rest is eased in rather than jumped.
    SetBlendShape(stroke->brushIndex, 100, kSettleSeconds);
    // In its parent's space, since the tool is carried to the next stroke meanwhile.
    Tweens::Complete(jumpTransform.Get());
    TweenPunchPosition(*jumpTransform, kUp * jumpStrength, kHopSeconds, /*vibrato=*/0);
    PlayLashLiftingSound();
    const int strokes = std::ssize(toolsMovementAxisData);
    ++brushedEyelashCount;
    // With five strokes the second fills 0.4 of the bar, and only the fifth also reports it full.
    ToolProgress::Fill(static_cast<float>(brushedEyelashCount) / strokes, brushedEyelashCount == strokes);
    CheckIfPlayHeartParticle();
  }
  OnlySwipeMovementMechanic::OnComplete();
}

void Strokes::SetBlendShape(int index, float target, float duration) {
  // The setter holds this renderer rather than the member, which the next eye replaces, so a late
  // settle still writes to the lashes it began on.
  SkinnedMeshRenderer& lashes = *_skinnedMeshRenderer;
  TweenFloat(&lashes, lashes.BlendShapeWeight(index), target, duration,
             [&lashes, index](float weight) { lashes.SetBlendShapeWeight(index, weight); });
}

void Strokes::PlayLashLiftingSound() { KZ_Audio_Manager::Instance().PlaySound(Sound::MascaraOrBrush); }

void Strokes::CheckIfPlayHeartParticle() {
  if (brushedEyelashCount == std::ssize(toolsMovementAxisData)) ToolProgress::Hide();
  KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByChance(Owner(), brushedEyelashCount % 2 == 0);
}

void ToolLashLiftingBrush::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("toolAnimationByProgressControlledTransform", toolAnimationByProgressControlledTransform);
}

Strokes& ToolLashLiftingBrush::MovementMechanic() const { return Owner().RequireComponent<Strokes>(); }

void ToolLashLiftingBrush::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  PlaceOutside();
  MovementMechanic().toolsMovementAxisData =
      eyelash.EyelashDataHolder().eyelashLiftingData.lashLiftingPositions->toolsMovementAxisData;
  for (EyelashLiftingBrushToolMovementAxisData& stroke : MovementMechanic().toolsMovementAxisData) {
    // The index belongs to this eye's mesh, so it is looked up again at each preparation.
    stroke.brushIndex = stroke.brushShape.In(eyelash.SkinnedMeshRenderer());
    for (TransformWeight& weight : stroke.weightsController.weights)
      weight.controllerTransform = toolAnimationByProgressControlledTransform;
  }
  SetControllerTransform();
}

void ToolLashLiftingBrush::SetControllerTransform() {
  SceneObject& part = *toolAnimationByProgressControlledTransform;
  // Noted only once: a later preparation may find the part still rolled from the last stroke, and
  // noting that pose would make it the new start.
  if (!_controlledTransformStartPosition)
    _controlledTransformStartPosition = {part.LocalPosition(), part.LocalRotation()};
  part.SetLocalPosition(_controlledTransformStartPosition->position);
  part.SetLocalRotation(_controlledTransformStartPosition->rotation);
}

void ToolLashLiftingBrush::ActiveTheTool(Action) {
  ToolProgress::ShowEmpty();
  // The base is named because a plain call would come back to this override without end.
  ToolBase::ActiveTheTool([this] {
    ShowHint(TypeOfGuide::HandUp);
    GuidesHelper::ShowInstruction(InstructionType::BrushTheEyelash);
  });
}
