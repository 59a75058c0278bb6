/*
 * Poses an object along a chain of stretches. Progress passes its ratio to the controller, which
 * works out the current stretch and that stretch's own ratio, and the stretch then places the
 * object between its two ends. RememberHome and ReturnHome bracket this, for an object that is
 * moved off its place on the tool.
 */
#include "game/tools/pose_chain.h"

void TransformWeight::Describe(Fields& fields) {
  Weight::Describe(fields);
  fields.Add("controllerTransform", controllerTransform);
}

void TransformWeight::Lerp(float ratio) {
  // Both ends are read in world space on each call, so ends that move take the object with them.
  controllerTransform->SetPosition(::Lerp(start->Position(), target->Position(), ratio));
  controllerTransform->SetRotation(Slerp(start->Rotation(), target->Rotation(), ratio));
}

void ToolMovementAnimationByProgress::Describe(Fields& fields) {
  fields.Add("weightsController", weightsController);
  fields.Require("controlledTransformIfNoWeightsController", controlledTransformIfNoWeightsController);
}

SceneObject& ToolMovementAnimationByProgress::ControlledTransform() {
  const TransformWeight* current = weightsController.Current();
  return *(current && current->controllerTransform ? current->controllerTransform
                                                   : controlledTransformIfNoWeightsController);
}

void ToolMovementAnimationByProgress::Progress() {
  weightsController.currentRatio = ratio;
  // With weights 1 and 3, the second stretch starts at 0.25, and a ratio of 0.5 lies a third of
  // the way into it.
  weightsController.CalculateWeights();
  if (TransformWeight* current = weightsController.Current()) {
    // Fills in an unset object before SetRatio, whose Lerp dereferences it.
    current->controllerTransform = ControlledTransform();
    current->SetRatio();
  }
}

void ToolMovementAnimationByProgress::RememberHome() {
  // The parent doubles as the mark that the place is known, so later calls cannot overwrite it
  // with a pose from the chain.
  if (controlledTransformParent) return;
  const SceneObject& object = ControlledTransform();
  controlledTransformParent = object.Parent();
  controllerLocalPositionFromStart = object.LocalPosition();
  controllerLocalRotationFromStart = object.LocalRotation();
}

void ToolMovementAnimationByProgress::ReturnHome() {
  if (!controlledTransformParent) return;
  SceneObject& object = ControlledTransform();
  // Comes first, because the remembered position and rotation are relative to this parent.
  object.SetParent(controlledTransformParent.Get());
  object.SetLocalPosition(controllerLocalPositionFromStart);
  object.SetLocalRotation(controllerLocalRotationFromStart);
}
