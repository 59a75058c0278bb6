/*
 * Runs the eyeliner, eyeshadow, glitter and lipstick steps. Except for glitter, a step describes
 * its tool, choice bar and wished upgrade as a `Coat`, and hands that same description to `Offer`,
 * `Score` and `DeactivateTool`, so that showing, judging and putting away agree. In the eyeliner,
 * eyeshadow and glitter steps, `StartState` leads to an okay button action, and that action leads
 * on to `NextState`. `OnExit` deactivates the tools once more without a follow-up, which also
 * covers a step that is left early.
 */
#include "game/treatment/make_up_steps.h"

#include "framework/events/events.h"
#include "game/screens/buttons.h"
#include "game/screens/make_up_bars.h"
#include "game/tools/eyeliner.h"
#include "game/tools/line_mover.h"

namespace {

constexpr float kCameraSeconds = 0.5f;

}  // namespace

auto VelmoraEyelinerMakeUp::Line() const -> Coat {
  return {Eyeliner(), EyelinerObjectReceiver::EyelinerChooseBarId, Wishes().eyelinerUpgradeUpgradeTypeEnum,
          Wishes().dontShowTheEyelinerChooseBar};
}

void VelmoraEyelinerMakeUp::StartState() {
  VelmoraMakeUpBaseState::StartState();
  PrepareToolForTargetEye(Eyeliner());
  BakeFaceWhenStill([this] { SetToEyelinerTool(); });
  SetToolCamera(ToolType::EyelinerTool, kCameraSeconds);
}

void VelmoraEyelinerMakeUp::SubscribeEvents() {
  VelmoraMakeUpBaseState::SubscribeEvents();
  // A finished line and the okay button both end in `OnEyelinerComplete`, so either may come
  // first.
  Eyeliner().Mover().ToolCompleted.Connect(this, &VelmoraEyelinerMakeUp::OnEyelinerComplete);
}

void VelmoraEyelinerMakeUp::UnsubscribeEvents() {
  VelmoraMakeUpBaseState::UnsubscribeEvents();
  Eyeliner().Mover().ToolCompleted.Disconnect(this);
}

void VelmoraEyelinerMakeUp::SetToEyelinerTool() {
  ActivateMirrorIfOneEye();
  Offer(Line());
  OnOkayButtonClickAction = [this] { OnEyelinerComplete(); };
}

void VelmoraEyelinerMakeUp::OnEyelinerComplete() {
  constexpr float kLeastDrawn = 0.01f;
  ToolEyeliner& eyeliner = Eyeliner();
  // Has to be set before `DeactivateTool` below. The line may complete itself if the tool is
  // active and more than a hundredth is drawn: a ratio of 0.4 gives true, while 0.005, or exactly
  // 0.01, gives false and leaves a mere touch unfinished.
  eyeliner.CanAutoCompleteOnDeactivate = eyeliner.IsActivated && eyeliner.Mover().CurrentRatio() > kLeastDrawn;
  DeactivateTool(Line(), [this] {
    PlaySparkleParticle();
    // Both delays are equal, so the sparkle gets the same time whether another step or the final
    // state follows.
    Manager().NextState(1.5f, 1.5f);
  });
}

void VelmoraEyelinerMakeUp::ClearMakeUp() {
  Undo(Eyeliner(), [this] { SetToEyelinerTool(); });
}

float VelmoraEyelinerMakeUp::GetSuccessRatio() { return Line().Score(EyelinerObjectReceiver::SelectedUpgrade, 10, 32); }

Action VelmoraEyelinerMakeUp::SetOtherEyeFromTargetEye(Eyelash&, Eyelash&) { return CopyOf(Eyeliner()); }

void VelmoraEyelinerMakeUp::OnExit() {
  VelmoraBothEyesStateHelper::RunOrSaveSecondEyeAction(*this);
  VelmoraMakeUpBaseState::OnExit();
  // No callback here: the step is already being left, so putting the tool away must not ask for
  // the next step again.
  DeactivateTool(Line());
}

auto VelmoraEyeshadowMakeUp::EyelidShade() const -> Coat {
  return {*Holder().eyelidMakeUpStateHolder->eyeShadowTool, EyeshadowSelectionReceiver::EyeshadowChooseBarId,
          Wishes().eyeShadowUpgradeUpgradeTypeEnum, Wishes().dontShowTheEyeShadowChooseBar};
}

auto VelmoraEyeshadowMakeUp::InnerShade() const -> Coat {
  return {*Holder().eyelidMakeUpStateHolder->eyeShadowSmall, SmallEyeshadowSelectionReceiver::SmallEyeshadowChooseBarId,
          Wishes().smallEyeShadowUpgradeUpgradeTypeEnum, Wishes().dontShowTheSmallEyeShadowChooseBar};
}

void VelmoraEyeshadowMakeUp::StartState() {
  VelmoraMakeUpBaseState::StartState();
  PrepareToolForTargetEye(InnerShade().tool);
  PrepareToolForTargetEye(EyelidShade().tool);
  // The choices are static members of the receivers and outlive the step. Without this reset,
  // `GetSuccessRatio` could score a shade picked in an earlier round.
  EyeshadowSelectionReceiver::SelectedUpgrade = nullptr;
  SmallEyeshadowSelectionReceiver::SelectedUpgrade = nullptr;
  BakeFaceWhenStill([this] { SetToEyeShadowTool(); });
  SetToolCamera(ToolType::EyeShadowTool, kCameraSeconds);
}

void VelmoraEyeshadowMakeUp::SetToEyeShadowTool() {
  ActivateMirrorIfOneEye();
  Offer(EyelidShade());
  OnOkayButtonClickAction = [this] { OnEyeShadowComplete(); };
}

void VelmoraEyeshadowMakeUp::OnEyeShadowComplete() {
  // The step stays current through this second interstitial: `NextState` is not called until the
  // inner shade is done too. If the step is left during the ad, the inner shade is never offered.
  DeactivateTool(EyelidShade(), [this] { ShowAd("InsideEyeShadowStarted", [this] { SetToSmallEyeShadowTool(); }); });
}

void VelmoraEyeshadowMakeUp::SetToSmallEyeShadowTool() {
  ActivateMirrorIfOneEye();
  Offer(InnerShade());
  OnOkayButtonClickAction = [this] { OnEyeShadowInsideCompleted(); };
}

void VelmoraEyeshadowMakeUp::OnEyeShadowInsideCompleted() {
  DeactivateTool(InnerShade(), [this] { Manager().NextState(0.5f, 1); });
}

void VelmoraEyeshadowMakeUp::ClearMakeUp() {
  // Each tool brings its own callback, so an undo returns to the half of the step that the tool
  // belongs to.
  Undo(EyelidShade().tool, [this] { SetToEyeShadowTool(); });
  Undo(InnerShade().tool, [this] { SetToSmallEyeShadowTool(); });
}

float VelmoraEyeshadowMakeUp::GetSuccessRatio() {
  constexpr int kLeast = 10, kMost = 31;
  const float eyelid = EyelidShade().Score(EyeshadowSelectionReceiver::SelectedUpgrade, kLeast, kMost);
  // The mean of the two halves keeps the step on the same scale as a step with one tool: 80 for
  // the lid and 60 for the inner corner give 70.
  return (eyelid + InnerShade().Score(SmallEyeshadowSelectionReceiver::SelectedUpgrade, kLeast, kMost)) / 2;
}

Action VelmoraEyeshadowMakeUp::SetOtherEyeFromTargetEye(Eyelash&, Eyelash&) {
  // Both `CopyOf` calls are made now, while the returned action is being built; running it later
  // just plays the two copies, lid first. The eyelash parameters are unused because the make-up is
  // copied by way of the tools.
  return [eyelid = CopyOf(EyelidShade().tool), inner = CopyOf(InnerShade().tool)] {
    eyelid();
    inner();
  };
}

void VelmoraEyeshadowMakeUp::OnExit() {
  VelmoraBothEyesStateHelper::RunOrSaveSecondEyeAction(*this);
  VelmoraMakeUpBaseState::OnExit();
  DeactivateTool(EyelidShade());
  DeactivateTool(InnerShade());
}

void VelmoraGlitterMakeUp::StartState() {
  VelmoraMakeUpBaseState::StartState();
  // Paired with the `false` sent in `OnExit`. Keep the two together, or listeners will go on
  // believing that the glitter step is open.
  IsGlitterMakeUpStateEntered.Emit(true);
  KZ_Events_ShowUIItemEvent::Send(GlitterSelectionReceiver::GlitterChooseBarId);
  OnOkayButtonClickAction = [this] { OnGlitterComplete(); };
  KZ_Events_Camera_CameraChangeEvent::Send(CanUseBothEyes() ? "Glitter" : "EyelidMakeUp", kCameraSeconds);
}

// Glitter has no `Coat` to put away, so its bar is hidden by id along with the two buttons.
void VelmoraGlitterMakeUp::HideUi() {
  for (const char* id : {OkayButton::ID, UndoButton::kId, GlitterSelectionReceiver::GlitterChooseBarId}) {
    KZ_Events_HideUIItemEvent::Send(id);
  }
}

void VelmoraGlitterMakeUp::OnGlitterComplete() {
  HideUi();
  // The pause gives the hidden UI time to go, so the next step needs no delay of its own. A second
  // press during the pause does no harm, as `After` drops its action once the step has been left.
  After(kPause, [this] { Manager().NextState(0, 1); });
}

void VelmoraGlitterMakeUp::OnExit() {
  VelmoraMakeUpBaseState::OnExit();
  IsGlitterMakeUpStateEntered.Emit(false);
}

auto VelmoraLipsMakeUp::Lipstick() const -> Coat {
  return {*Holder().lipsMakeUpStateHolder->toolLipstick, LipstickChooseBarReceiver::LipstickChooseBarId,
          Wishes().lipstickUpgradeUpgradeTypeEnum, Wishes().dontShowTheLipstickChooseBar};
}

void VelmoraLipsMakeUp::StartState() {
  VelmoraMakeUpBaseState::StartState();
  // Comes before `Offer`, so that the lipstick's holder is already on when the tool is called for.
  SwitchOn(Holder().lipsMakeUpStateHolder->Owner());
  Offer(Lipstick());
  // The lipstick takes longer than this to fly in.
  BakeFaceWhenStill([this] { SetTargetMesh(Lipstick().tool); });
  KZ_Events_Camera_CameraChangeEvent::Send("Lips", kCameraSeconds);
}

void VelmoraLipsMakeUp::ClearMakeUp() {
  Undo(Lipstick().tool, [this] { Offer(Lipstick()); });
}

float VelmoraLipsMakeUp::GetSuccessRatio() {
  return Lipstick().Score(LipstickChooseBarReceiver::SelectedUpgrade, 20, 59);
}

void VelmoraLipsMakeUp::OnExit() {
  VelmoraMakeUpBaseState::OnExit();
  DeactivateTool(Lipstick());
  // The holder stays on for the length of a tool's flight. Switching it off at once could cut
  // short the lipstick's way out, which began on the line above.
  SwitchOffLater(Holder().lipsMakeUpStateHolder->Owner(), ToolBase::kFlightSeconds);
}
