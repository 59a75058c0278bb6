#include "game/treatment/painting.h"

#include "framework/events/events.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/mascara.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace {

void SetOpenToMascara(const Eyelash& eyelash, bool open) {
  const EyelashPaintingData& data = eyelash.EyelashDataHolder().eyelashPaintingData;
  data.paintingMeshCollider->Owner().SetActive(open);
  data.PainterEyeleshTriggerHolder->SetActive(open);
}

void CopyMascara(const Eyelash& from, const Eyelash& to) {
  to.SkinnedMeshRenderer().SetSharedMaterials(from.SkinnedMeshRenderer().SharedMaterials());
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
}

Action VelmoraPaintingState::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return [from = Ref(currentEye), to = Ref(otherEye)] { CopyMascara(*from, *to); };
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
  CopyMascara(GetEyelash(EyeSide::Left), GetEyelash(EyeSide::Right));
  Timelines().CloseEye();
  Wand().DeactivateTheTool();
  const AnalyticsColorData& used = Wand().analyticsColorData;
  ReportColors(used, used.ShareOf(Settings(VelmoraStates::PaintingStateV2).upgradeTypeEnum));
}
