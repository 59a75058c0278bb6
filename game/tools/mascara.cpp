/*
 * Runs the mascara wand: aims it at one eye's lashes, notices when painting really begins, and
 * compares each colour used with those the level asks for. Prepare hands the eye's collider and up
 * vectors to the aiming components. After the first contact, OnToolApplying judges a new colour
 * once and records the outcome in flags and a colour list, which the closing feedback and ShareOf
 * draw on. Small companions mirror the strokes, adjust the wand's smoothing, push the lashes and
 * gate the painter.
 */
#include "game/tools/mascara.h"

#include "framework/services/feedback.h"
#include "game/eyelashes/bends.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/aiming.h"
#include "game/tools/mascara_upgrader.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"

namespace {

constexpr float kShortestHeartInterval = 3;
constexpr float kLongestHeartInterval = 5;

// Compares shared pointers, so two separate upgrade objects with equal contents count as different
// colours.
bool Holds(const std::vector<UpgradeKind>& colors, const UpgradeKind& color) {
  return std::ranges::count(colors, color);
}

}  // namespace

float AnalyticsColorData::ShareOf(const std::vector<UpgradeKind>& wanted) const {
  // Nothing wanted counts as fully met, and this also avoids dividing by zero below. With four
  // wanted colours and three used, two of them wanted, the share is 2 / 4 = 0.5; the extra colour
  // costs nothing.
  if (wanted.empty()) return 1;
  const auto matches = std::ranges::count_if(colors, [&](const UpgradeKind& color) { return Holds(wanted, color); });
  return static_cast<float>(matches) / wanted.size();
}

void Tool_PainterMascara::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("painterPositioner", painterPositioner);
  fields.Require("positionSetterAtRaycastToTip", positionSetterAtRaycastToTip);
  fields.Require("rotationSetterAtRaycast", rotationSetterAtRaycast);
  fields.Require("mascaraUpgrader", mascaraUpgrader);
}

void Tool_PainterMascara::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  const EyelashPaintingData& data = eyelash.EyelashDataHolder().eyelashPaintingData;
  painterPositioner->targetCollider = positionSetterAtRaycastToTip->targetCollider = data.paintingMeshCollider;
  rotationSetterAtRaycast->upVectorProviders = data.mascaraUpProviders;
  // Of five providers this takes index 2, and of four also index 2. An empty list makes at()
  // throw.
  lashesMiddle = data.mascaraUpProviders.at(data.mascaraUpProviders.size() / 2);
  // The wand is turned over for the right eye, and must come in that way too.
  const bool isLeft = eyelash.eyeSide == EyeSide::Left;
  rotationSetterAtRaycast->reverseDirection = isLeft;
  rotationSetterAtRaycast->Owner().SetRotation(
      rotationSetterAtRaycast->GetLookDirection(isLeft ? kForward : -kForward));
  _isPaintingStarted = false;
}

void Tool_PainterMascara::ActiveTheTool() {
  ActiveTheTool([this] {
    ShowHint(TypeOfGuide::HandInfinity, nullptr, HandWay());
    GuidesHelper::ShowInstruction(InstructionType::PaintTheEyelash);
  });
}

void Tool_PainterMascara::DeactivateTheTool() {
  ToolBase::DeactivateTheTool();
  KZ_FeedbackSystem_FeedbackHelper::MascaraFeedbackText(anyTimeWrongType || !IsTouchingEyelash() || !isAccuracyFull);
}

bool Tool_PainterMascara::CanTap() { return ToolBase::CanTap() && positionSetterAtRaycastToTip->IsHit; }

bool Tool_PainterMascara::IsTouchingEyelash() const { return painterPositioner->IsHit; }

void Tool_PainterMascara::CheckIfPaintingStarted() {
  // Passing over the lashes on its way in or out does not count.
  if (_isPaintingStarted || !IsActivated || !IsTouchingEyelash()) return;
  _isPaintingStarted = true;
  OnPaintingStarted();
}

void Tool_PainterMascara::OnToolApplying() {
  if (IsTouchingEyelash()) MarkProgress();
  KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(Owner(), IsTouchingEyelash(), kShortestHeartInterval,
                                                            kLongestHeartInterval, isCorrectType);
  // The new colour waits here until it touches the lashes. A colour picked and swapped for another
  // before any contact is never judged or recorded.
  if (!mascaraUpgrader->newColor || !_isPaintingStarted || !IsTouchingEyelash()) return;
  mascaraUpgrader->newColor = false;
  CheckIfCorrectType();
  // Sticks once set, so changing to a right colour later does not undo it for the feedback.
  anyTimeWrongType |= !isCorrectType;
  const UpgradeKind& color = mascaraUpgrader->CurrentUpgradeTypeEnum;
  UIEvents::UpdateReminderUI.Emit(toolType, color);
  // Keeps the list free of duplicates, so ShareOf cannot count one colour twice.
  if (!Holds(analyticsColorData.colors, color)) analyticsColorData.colors.push_back(color);
}

void Tool_PainterMascara::CheckIfCorrectType() {
  const TreatmentLevel& level = VelmoraGameStateManager::Instance->CurrentLevel();
  const LevelStateData* settings = level.GetStateData(VelmoraStates::PaintingState);
  // The second painting state is consulted only when the level has no data for the first.
  if (!settings) settings = &level.RequireStateData(VelmoraStates::PaintingStateV2);
  isCorrectType = Holds(settings->upgradeTypeEnum, mascaraUpgrader->CurrentUpgradeTypeEnum);
}

void PaintingV2MovementMechanic::Prepare(Eyelash& eyelash) {
  OnlySwipeMovementMechanic::Prepare(eyelash);
  for (const ToolMovementAxisData& stroke : toolsMovementAxisData) {
    for (const Ref<SceneObject>& place : {stroke.start, stroke.end}) {
      const Vec3 at = place->LocalPosition();
      // Dropping the old sign makes this repeatable: whichever side the last eye left the point
      // on, Outward alone decides the new one. Plain negation would flip it on every Prepare.
      place->SetLocalPosition({std::abs(at.x) * Outward(eyelash.eyeSide), at.y, at.z});
    }
  }
}

void ToolMovementPainter::Describe(Fields& fields) {
  ToolMovementWithLimit::Describe(fields);
  fields.Add("toolTouchingSmoothTime", toolTouchingSmoothTime);
}

void ToolMovementPainter::OnCreate() {
  ToolMovementWithLimit::OnCreate();
  PainterMascara = Owner().RequireComponent<Tool_PainterMascara>();
  // Saved now because SetToolSmoothTime overwrites smoothTime, and the original value is needed
  // again when the wand leaves the lashes.
  _toolFreeSmoothTime = smoothTime;
}

void ToolMovementPainter::SetToolSmoothTime() {
  smoothTime = PainterMascara->IsTouchingEyelash() ? toolTouchingSmoothTime : _toolFreeSmoothTime;
}

void PainterBlendShapeEffector::OnTriggerStay(Collider& other) {
  // Colliders without the trigger component are ignored.
  if (auto* trigger = other.Owner().GetComponent<PaintingEyelashBlendShapeTrigger>()) trigger->ApplyForce(force);
}

void PainterEnablerV2::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Require("toolUpgrader", toolUpgrader);
  fields.Require("painter", painter);
}

// Checked every frame, so the painter goes off as soon as a colour change begins and stays off
// while the tool is not activated.
void PainterEnablerV2::OnUpdate() { painter->SetActive(!toolUpgrader->IsChanging && Tool->IsActivated); }
