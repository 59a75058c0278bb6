#include "game/treatment/painting.h"

#include "framework/events/events.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/eyelash_paintable.h"
#include "game/tools/mascara.h"

namespace {

void SetOpenToMascara(const Eyelash& eyelash, bool open) {
  const EyelashPaintingData& data = eyelash.EyelashDataHolder().eyelashPaintingData;
  data.paintingMeshCollider->Owner().SetActive(open);
  data.PainterEyeleshTriggerHolder->SetActive(open);
}

Action CopyOfMascara(Eyelash& from, Eyelash& to) {
  return [from = Ref(from), to = Ref(to)] { EyelashPaintable::CopyMascara(*from, *to); };
}

void ReportColors(const AnalyticsColorData& used, float accuracy) {
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::NumberOfColorThatThePlayerUse, "Paint", used.colors.size());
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
  Wand().isAccuracyFull = Accuracy() == 1;
  Wand().DeactivateTheTool();
  SwitchOffLater(*Holder().PaintingStateData->paintingState, 1);
}

Action VelmoraPaintingState::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return CopyOfMascara(currentEye, otherEye);
}

void VelmoraPaintingStateV2::InitState() {
  VelmoraBaseState::InitState();
  _paintingStateData = Holder().PaintingStateV2Data;
  _paintingV2MovementMechanic = Wand().Owner().GetComponentInChildren<PaintingV2MovementMechanic>();
}

void VelmoraPaintingStateV2::SubscribeEvents() {
  VelmoraBaseState::SubscribeEvents();
  _paintingV2MovementMechanic->Complete.Connect(this, &VelmoraPaintingStateV2::OnComplete);
}

void VelmoraPaintingStateV2::UnsubscribeEvents() {
  VelmoraBaseState::UnsubscribeEvents();
  _paintingV2MovementMechanic->Complete.Disconnect(this);
}

void VelmoraPaintingStateV2::StartState() {
  VelmoraBaseState::StartState();
  ToolHelper::PrepareTool(Wand(), EyeSide::Left);
  SwitchOn(*_paintingStateData->paintingState);
  Wand().ActiveTheTool();
  SetOpenToMascara(GetEyelash(EyeSide::Left), true);
  Timelines().OpenEye();
  KZ_Events_Camera_CameraChangeEvent::Send(std::string("PainterV2"), 0.5f);
}

void VelmoraPaintingStateV2::OnExit() {
  VelmoraBaseState::OnExit();
  SetOpenToMascara(GetEyelash(EyeSide::Left), false);
  Eyelash &left = GetEyelash(EyeSide::Left), &right = GetEyelash(EyeSide::Right);
  // The right eye may still be waiting for its strip.
  if (!EyelashPaintable::CopyMascara(left, right))
    Manager().ActionsToRunOnOtherEye.push_back(CopyOfMascara(left, right));
  Timelines().CloseEye();
  Wand().DeactivateTheTool();
  SwitchOffLater(*_paintingStateData->paintingState, 1);
  const AnalyticsColorData& used = Wand().analyticsColorData;
  ReportColors(used, used.ShareOf(Settings(VelmoraStates::PaintingStateV2).upgradeTypeEnum));
}
