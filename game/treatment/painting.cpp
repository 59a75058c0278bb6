/*
 * Runs the two mascara steps, one freehand and one in set strokes. Both open the target eye's
 * lashes to the brush at the start and close them on exit, then report the colours used against
 * the colour the level asks for. The freehand step also scores by that share, while the second
 * ends itself when its movement mechanic signals `Complete`.
 */
#include "game/treatment/painting.h"

#include "framework/events/events.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/eyelash_paintable.h"
#include "game/tools/mascara.h"

namespace {

// The painting collider and the trigger holder are switched together, so lashes never stay half
// open to the brush.
void SetOpenToMascara(const Eyelash& eyelash, bool open) {
  const EyelashPaintingData& data = eyelash.EyelashDataHolder().eyelashPaintingData;
  data.paintingMeshCollider->Owner().SetActive(open);
  data.PainterEyeleshTriggerHolder->SetActive(open);
}

Action CopyOfMascara(Eyelash& from, Eyelash& to) {
  // Copies when the action runs, so mascara added after this call is included.
  return [from = Ref(from), to = Ref(to)] { EyelashPaintable::CopyMascara(*from, *to); };
}

void ReportColors(const AnalyticsColorData& used, float accuracy) {
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::NumberOfColorThatThePlayerUse, "Paint", used.colors.size());
  // `accuracy` is a share from 0 to 1 and is sent as a percentage: 0.75 is reported as 75.
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::PaintAccuracy, "Paint", accuracy * 100);
}

}  // namespace

void PaintingStateData::Describe(Fields& fields) {
  fields.Require("paintingState", paintingState);
  fields.Require("toolPainterMascara", toolPainterMascara);
}

void VelmoraPaintingState::StartState() {
  VelmoraBothEyesState::StartState();
  SetToolCamera(ToolType::PainterMascara, 1);
  PrepareToolForTargetEye(Wand());
  SwitchOn(*Holder().PaintingStateData->paintingState);
  Wand().ActiveTheTool();
  UIEvents::ShowUpgradeBar.Emit(ToolType::PainterMascara);
  UIEvents::ShowReminderUI.Emit(ToolType::PainterMascara);
  SetOpenToMascara(GetTargetEyelash(), true);
  Timelines().OpenEye();
}

float VelmoraPaintingState::Accuracy() const {
  return Wand().analyticsColorData.ShareOf(Settings(VelmoraStates::PaintingState).upgradeTypeEnum);
}

void VelmoraPaintingState::OnExit() {
  VelmoraBothEyesState::OnExit();
  SetOpenToMascara(GetTargetEyelash(), false);
  Timelines().CloseEye();
  ReportColors(Wand().analyticsColorData, Accuracy());
  // An exact comparison: a share of 0.99 does not count as full. It is set before the wand is
  // deactivated, so the wand has the result by then.
  Wand().isAccuracyFull = Accuracy() == 1;
  Wand().DeactivateTheTool();
  SwitchOffLater(*Holder().PaintingStateData->paintingState, 1);
}

Action VelmoraPaintingState::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return CopyOfMascara(currentEye, otherEye);
}

void VelmoraPaintingStateV2::InitState() {
  VelmoraBothEyesState::InitState();
  // Has to come before the next line, because `Wand()` goes through `_paintingStateData`.
  // `SubscribeEvents` in turn needs the mechanic found here, so `InitState` must run first.
  _paintingStateData = Holder().PaintingStateV2Data;
  _paintingV2MovementMechanic = Wand().Owner().GetComponentInChildren<PaintingV2MovementMechanic>();
}

void VelmoraPaintingStateV2::SubscribeEvents() {
  VelmoraBothEyesState::SubscribeEvents();
  _paintingV2MovementMechanic->Complete.Connect(this, &VelmoraPaintingStateV2::OnComplete);
}

void VelmoraPaintingStateV2::UnsubscribeEvents() {
  VelmoraBothEyesState::UnsubscribeEvents();
  _paintingV2MovementMechanic->Complete.Disconnect(this);
}

void VelmoraPaintingStateV2::StartState() {
  VelmoraBothEyesState::StartState();
  PrepareToolForTargetEye(Wand());
  SwitchOn(*_paintingStateData->paintingState);
  Wand().ActiveTheTool();
  SetOpenToMascara(GetTargetEyelash(), true);
  Timelines().OpenEye();
  // The right eye has a camera of its own, so the view follows the target eye.
  KZ_Events_Camera_CameraChangeEvent::Send(TargetEye() == EyeSide::Left ? "PainterV2" : "PainterV2Right", 0.5f);
}

void VelmoraPaintingStateV2::OnExit() {
  VelmoraBothEyesState::OnExit();
  SetOpenToMascara(GetTargetEyelash(), false);
  Timelines().CloseEye();
  Wand().DeactivateTheTool();
  SwitchOffLater(*_paintingStateData->paintingState, 1);
  // A reference, read after `DeactivateTheTool`. If that method ever cleared the colours, this
  // report would come out empty. The share goes to analytics alone, as this class does not
  // override `GetSuccessRatio`.
  const AnalyticsColorData& used = Wand().analyticsColorData;
  ReportColors(used, used.ShareOf(Settings(VelmoraStates::PaintingStateV2).upgradeTypeEnum));
}

Action VelmoraPaintingStateV2::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return CopyOfMascara(currentEye, otherEye);
}
