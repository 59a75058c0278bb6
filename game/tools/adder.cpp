/*
 * Flies a strip of lash extensions to the eye and fixes it there bone by bone as the tool sweeps
 * past the spots. The tool's Prepare picks the strip for the eye and gives the collider its spots;
 * ActiveTheTool hands over the strip and starts the flight, and OnReachedTheEye sets the tap
 * flags. From then on the collider's OnUpdate sends each passed spot through Lay, and a tween's
 * end leads on to OnLaid, which counts. Lay and OnLaid both read `strip`, so it must be set before
 * tapping is possible.
 */
#include "game/tools/adder.h"

#include "framework/core/materials.h"
#include "framework/services/vibration.h"
#include "game/character/character.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/soft_body.h"
#include "game/screens/extension_receivers.h"
#include "game/tools/lash_line.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

namespace {

using Presser = Collider_Tool_AdderTweezer;

constexpr float kSnapSeconds = 0.01f;
/// A hair less, so that the controller is there before its bone is taken off it.
constexpr float kControllerSnapSeconds = 0.00999f;
// Far longer than the snap: when a bone arrives after 0.01 s, its turn of 0.45 s has barely begun,
// and OnLaid has to take it over.
constexpr float kSettleSeconds = 0.45f;
constexpr float kLetGoDelay = 0.05f;

}  // namespace

// Lay applies this on top of the lash bone's world rotation, and OnLaid uses it as the local
// rotation under that same bone, so both turns aim at one pose.
Quat Presser::GetExtensionBoneLocalRotationFor(EyeSide eyeSide) {
  return eyeSide == EyeSide::Right ? AngleAxis(180, kRight) : kNoRotation;
}

// `canDoNextState` is static, so a value cleared during an earlier step would still hold here
// without this reset.
void Presser::Prepare(Eyelash&) {
  canDoNextState = true;
  _settedPickedEyelashCount = 0;
}

void Presser::OnUpdate() {
  if (!Tool->CanTap()) return;
  for (const Ref<AddedEyelashCollider>& spot : AddedEyelashColliders) {
    if (!spot->isAdded && HasPassed(Owner(), spot->Owner())) Lay(*spot);
  }
}

// `isAdded` is set at once, not when the tween ends, so the next update cannot lay the same spot
// again.
void Presser::Lay(AddedEyelashCollider& spot) {
  Tool->MarkProgress();
  spot.isAdded = true;
  Vibration::Instance().Light();
  const EyelashBone& link = strip->eyelashBones.at(spot.index);
  // A bone without a controller stops here: its spot stays marked and the tap is felt, but no
  // tween starts and the count does not grow.
  if (!link.controllerTransform) return;
  // As a child of the spot, the controller reaches the spot itself when its local position gets to
  // zero.
  link.controllerTransform->SetParent(&spot.Owner());
  TweenLocalMove(*link.controllerTransform, Vec3(0), kControllerSnapSeconds).SetEase(Ease::Linear);

  const SceneObject& lashBone = *spot.MainEyelashTransform;
  const Quat laid = lashBone.Rotation() * GetExtensionBoneLocalRotationFor(VelmoraTargetEyeHelper::TargetEyeSide);
  // The id lets OnLaid stop this turn, which works in world space, once the bone has its new
  // parent.
  TweenRotate(*link.bone, laid, kSettleSeconds).SetEase(Ease::OutSine).SetId(RotateId());
  TweenMove(*link.bone, lashBone.Position(), kSnapSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, [this, spot = Ref(spot)] { OnLaid(*spot); }});
}

// The bone is freed from its controller before it changes parent. The world turn is then killed,
// since it would compete with the local one started below. That local turn carries no id, so the
// kill for a later bone leaves it running.
void Presser::OnLaid(const AddedEyelashCollider& spot) {
  EyelashBone& link = strip->eyelashBones.at(spot.index);
  link.SetFree();
  link.bone->SetParent(&*spot.MainEyelashTransform);
  Tweens::Kill(RotateId());
  TweenLocalRotate(*link.bone, GetExtensionBoneLocalRotationFor(VelmoraTargetEyeHelper::TargetEyeSide), kSettleSeconds)
      .SetEase(Ease::OutSine);
  // The increment comes first, so a bone counts even if taps are off or the step was skipped.
  // Testing for equality asks for the next state on the step from 19 to 20 and not again.
  if (++_settedPickedEyelashCount == kBoneCount && Tool->CanTap() && canDoNextState) {
    VelmoraGameStateManager::Instance->NextState(1.5f, 1);
  }
}

void Tool_AdderTweezer::DataForEyelash::Describe(Fields& fields) {
  fields.Require("extensionTransform", extensionTransform);
  fields.Require("eyelashSoftBodyController", eyelashSoftBodyController);
  fields.Require("extensionRenderer", extensionRenderer);
}

void Tool_AdderTweezer::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("eyelashChooseObjectReceiver", eyelashChooseObjectReceiver);
  fields.Require("_colliderObject", _colliderObject);
  fields.Require("_GFXObject", _GFXObject);
  fields.Require("leftEyelashData", leftEyelashData);
  fields.Require("rightEyelashData", rightEyelashData);
}

void Tool_AdderTweezer::Prepare(Eyelash& eyelash) {
  carried_ = GetEyelashData(eyelash.eyeSide);
  ToolBase::Prepare(eyelash);
  PlaceOutside();
  // Remembered on the first call alone, because the next line and the later flight both move the
  // object. Read again after a right eye, it would give a moved place instead of the one from the
  // scene.
  if (!_gfxStartLocalPosition) _gfxStartLocalPosition = _GFXObject->LocalPosition();
  // The place is given for the left eye's strip.
  const bool isLeft = eyelash.eyeSide == EyeSide::Left;
  _GFXObject->SetLocalPosition(isLeft ? *_gfxStartLocalPosition : TransformMirrorer::Mirror(*_gfxStartLocalPosition));
  _GFXObject->SetRotation(EyelashInOutToolData.inPosition->Rotation());
  _GFXObject->SetActive(true);
  SetAddedEyelashColliderList(
      eyelash.EyelashDataHolder().eyelashExtentionData.AddedEyelashColliderHolder->addedEyelashCollider);
  eyelashChooseObjectReceiver->SetEnabled(true);
}

void Tool_AdderTweezer::SetAddedEyelashColliderList(std::vector<Ref<AddedEyelashCollider>> spots) {
  _colliderObject->AddedEyelashColliders = std::move(spots);
}

void Tool_AdderTweezer::SelectObject(const ExtensionUpgradeType& extension, SkinnedMeshRenderer& renderer) {
  KZ_Renderer_Material_MaterialChangeUtility::ChangeInstanceMaterial(renderer, 0, extension.material);
}

void Tool_AdderTweezer::ActiveTheTool() {
  carried_.extensionTransform->SetActive(true);
  Reappear();
  carried_.eyelashSoftBodyController->Init();
  // Handed over before the flight starts, so the collider has this eye's strip by the time
  // OnReachedTheEye allows laying.
  _colliderObject->strip = carried_.eyelashSoftBodyController;
  TweenMove(Owner(), EyelashInOutToolData.inPosition->Position(), kFlightSeconds)
      .SetId(ToolActivateAnimID())
      .OnComplete({this, &Tool_AdderTweezer::OnReachedTheEye});
}

void Tool_AdderTweezer::OnReachedTheEye() {
  HoldHint(GuidesHelper::ShowSwipeOutside(VelmoraTargetEyeHelper::TargetEyeSide));
  GuidesHelper::ShowInstruction(InstructionType::PickNewEyelash);
  _colliderObject->Owner().SetActive(true);
  ToolActivated.Emit();
  IsActivated = canTap = true;
  // Just the visible tool leaves, 0.05 s later, while the owner stays at the eye for the sweep.
  // Prepare switches the object on again for the next eye.
  TweenMove(*_GFXObject, EyelashInOutToolData.outPosition->Position(), kFlightSeconds)
      .SetDelay(kLetGoDelay)
      .OnComplete({this, [this] { _GFXObject->SetActive(false); }});
}

void Tool_AdderTweezer::DeactivateTheTool() {
  // The reference is null until a Prepare has filled `carried_`. The strip changes parent before
  // the base class puts the tool away, so it no longer hangs on the tool by then.
  if (carried_.extensionTransform) carried_.extensionTransform->SetParent(&Treatment().velmoraCharacter->Owner());
  ToolBase::DeactivateTheTool();
}
