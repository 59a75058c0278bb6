/*
 * Runs the step in which tweezers lay a strip of lash extensions on the eye. InitState readies the
 * collider holder and the tweezers, and StartState closes the eye and changes the camera; the
 * player then picks from a bar, or has the wanted strip selected when the level shows none. OnExit
 * puts the strip on the treated eye, while the action for the other eye lays the same choice there
 * in one go.
 */
#include "game/treatment/adding.h"

#include "framework/events/events.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/soft_body.h"
#include "game/screens/extension_receivers.h"
#include "game/tools/adder.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kWantedScore = 100;
constexpr float kUnwantedScore = 30;

/// Puts the whole strip on the eye, however much of it was there already.
void LayAtOnce(EyelashSoftBodyController& strip, const Eyelash& eyelash) {
  strip.Init();
  strip.Owner().SetParent(&eyelash.velmoraCharacter->Owner());
  strip.Owner().SetActive(true);
  for (size_t i = 0; i < strip.originalBones.size(); ++i) {
    SceneObject& bone = *strip.originalBones[i];
    // A tween still running on the bone would move it off the place that is set below.
    Tweens::Kill(&bone);
    strip.eyelashBones[i].SetFree();
    // Each strip bone hangs on the lash bone of the same index with no offset, so the eye needs at
    // least as many bones as the strip, or at throws.
    bone.SetParent(&*eyelash.Bones.at(i));
    bone.SetLocalPosition(Vec3(0));
    bone.SetLocalRotation(Collider_Tool_AdderTweezer::GetExtensionBoneLocalRotationFor(eyelash.eyeSide));
  }
}

}  // namespace

void VelmoraAddEyelashState::InitState() {
  VelmoraBothEyesState::InitState();
  GetTargetEyelash().EyelashDataHolder().eyelashExtentionData.AddedEyelashColliderHolder->Owner().SetActive(true);
  PrepareToolForTargetEye(Tweezers());
}

void VelmoraAddEyelashState::StartState() {
  VelmoraBothEyesState::StartState();
  Timelines().CloseEye();
  SetToolCamera(ToolType::AdderTweezer, 0.5f);
  SwitchOn(*Holder().addingState);
  // Without the bar the player has nothing to choose with, so the strip that the level wants is
  // selected here.
  if (!HasBar()) Tweezers().eyelashChooseObjectReceiver->SelectObject(Wanted().index);
}

void VelmoraAddEyelashState::ShowUi() {
  if (!HasBar()) return;
  UIEvents::ShowReminderUI.Emit(ToolType::AdderTweezer);
  // The hand points at the strip that the client asks for.
  for (EyelashUIChooseBarControl* bar : Scene::FindComponents<EyelashUIChooseBarControl>(Inactive::Include)) {
    if (bar->GetID() == EyelashChooseObjectReceiver::kBar) bar->suggestion = Wanted().index;
  }
  KZ_Events_ShowUIItemEvent::Send(EyelashChooseObjectReceiver::kBar);
}

void VelmoraAddEyelashState::HideUi() { EyelashChooseObjectReceiver::HideChoice(); }

const ExtensionUpgradeType& VelmoraAddEyelashState::Wanted() const {
  const auto& wanted = Settings(VelmoraStates::AddingState).requiredExtensionTypeForLevel;
  if (!wanted) throw DataError("The level's AddingState has no requiredExtensionTypeForLevel");
  return *wanted;
}

float VelmoraAddEyelashState::GetSuccessRatio() {
  return Tweezers().selectedExtensionIndex == Wanted().index ? kWantedScore : kUnwantedScore;
}

void VelmoraAddEyelashState::DeactivateStateForSkipping() { Collider_Tool_AdderTweezer::canDoNextState = false; }

void VelmoraAddEyelashState::OnExit() {
  // The base goes first: it builds the other eye's action, which reads the choice from the
  // tweezers before they are deactivated below.
  VelmoraBothEyesState::OnExit();
  Tweezers().eyelashChooseObjectReceiver->SetEnabled(false);
  Tweezers().DeactivateTheTool();
  GetTargetEyelash().Wear(*Tweezers().GetEyelashData(TargetEye()).extensionRenderer);
  SwitchOffLater(*Holder().addingState, 1);
  PlaySparkleParticle();
}

Action VelmoraAddEyelashState::SetOtherEyeFromTargetEye(Eyelash&, Eyelash& otherEye) {
  // The strip and the choice are taken now, since the action may run much later, when the tweezers
  // may hold another choice. Without a choice the strip is laid with the look that it has.
  return [strip = Tweezers().GetEyelashData(otherEye.eyeSide), eye = Ref(otherEye),
          extension = Tweezers().eyelashChooseObjectReceiver->GetUpgrade(Tweezers().selectedExtensionIndex)] {
    if (extension) Tool_AdderTweezer::SelectObject(*extension, *strip.extensionRenderer);
    LayAtOnce(*strip.eyelashSoftBodyController, *eye);
    eye->Wear(*strip.extensionRenderer);
  };
}
