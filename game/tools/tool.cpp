/*
 * Carries a tool through its visit to an eye: prepared, flown in, worked by presses, flown out.
 * Activating and deactivating start flights whose ends make the tool usable or switch its object
 * off. In between, `OnTap`, `OnTapHold` and `OnTapUp` measure a press against `toolApplyTime` and
 * turn it into signals, which `ToolEventsListener` passes to companion components. A press gets
 * through only while `IsActivated` and `canTap` both hold. `ToolHelper` prepares the companions
 * before the tool itself.
 */
#include "game/tools/tool.h"

#include "framework/events/events.h"
#include "framework/services/cameras.h"
#include "framework/services/feedback.h"
#include "framework/ui/guide_ui.h"
#include "game/common/steps.h"
#include "game/eyelashes/eyelash.h"
#include "game/screens/buttons.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tool_hints.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/tween/motions.h"

void ToolBase::Describe(Fields& fields) {
  KZ_Input_InputHandler::Describe(fields);
  fields.Add("toolApplyTime", toolApplyTime);
  fields.Require("toolType", toolType);
  fields.Add("hasFeedbackTextWithAnim", hasFeedbackTextWithAnim);
  fields.Add("setInOutToolPositionsAutomatic", setInOutToolPositionsAutomatic);
  fields.Add("startPosition", startPosition);
  fields.Add("hidePosition", hidePosition);
  fields.Add("showReminderUIWithTool", showReminderUIWithTool);
  fields.Add("gfx", gfx);
  fields.Add("rotateGfxOnActivate", rotateGfxOnActivate);
}

void ToolBase::OnCreate() {
  SetToolInOutPositionsFromEyelash(VelmoraTargetEyeHelper::TargetEyeSide);
  // Every tool that arrives says so, whichever way it came: flown in, back from the glue or let go of a strip.
  ToolActivated.Connect(this, &ToolBase::OnActivated);
}

void ToolBase::OnActivated() {
  // A finger that is already down sets this, and `CanTap` then refuses it until a lift or a new
  // press clears the flag.
  _pressLeftOver = Input::PointerHeld();
  _strokeProgressed = false;
  _fillsAtStroke = ToolProgress::fills;
}

void ToolBase::HandleTap() {
  _pressLeftOver = false;
  KZ_Input_InputHandler::HandleTap();
}

void ToolBase::HandleTapUp() {
  // The finger that rested on the screen across the tool's arrival hid its hand; lifted, it may see it.
  if (std::exchange(_pressLeftOver, false)) ReshowHintIfFruitless();
  KZ_Input_InputHandler::HandleTapUp();
}

void ToolBase::OnDisable() {
  KZ_Input_InputHandler::OnDisable();
  // Closes a stroke that is still open, so that listeners hear the stop even though the finger
  // never lifted.
  OnTapUp();
  IsTapped = false;
}

void ToolBase::SetToolInOutPositionsFromEyelash(EyeSide eyeSide) {
  EyelashInOutToolData = EyelashDataHelper::GetEyelashToolData(eyeSide, toolType);
  SetInOutToolsIfNotSet();
}

void ToolBase::SetInOutToolsIfNotSet() {
  if (setInOutToolPositionsAutomatic) return;
  EyelashInOutToolData.inPosition = startPosition;
  EyelashInOutToolData.outPosition = hidePosition;
}

void ToolBase::Prepare(Eyelash& eyelash) {
  Log::Info("Preparing eyelash {}", EnumName(toolType));
  // Comes first because `PlaceOutside` and the camera lookup below read what it fetches.
  SetToolInOutPositionsFromEyelash(eyelash.eyeSide);
  // Otherwise it would fly in across her face, from where it left the other eye.
  if (!Owner().IsActiveInHierarchy()) PlaceOutside();
  if (auto* finder = Owner().GetComponent<ToolCameraFinder>()) {
    finder->targetCameraId = EyelashInOutToolData.cameraControl->CameraCode();
    finder->IsActivated = false;
  }
}

void ToolBase::Reappear() {
  // A flight out that is still running would switch the object off when it ends, in the middle of
  // the new visit.
  Tweens::Kill(ToolDeactivateAnimID());
  Tweens::Kill(ToolActivateAnimID());
  canTap = false;
  Owner().SetActive(true);
  SetInOutToolsIfNotSet();
}

void ToolBase::ActiveTheTool(Action onCompleteAction) {
  Reappear();
  if (HideUIButtonWhenActivate()) SetIsOkayButtonActivated(false);
  const SceneObject& place = *EyelashInOutToolData.inPosition;
  if (gfx && rotateGfxOnActivate) TweenRotate(*gfx, place.Rotation(), kFlightSeconds).SetId(ToolActivateAnimID());
  // The caller's action runs last, after the arrival signals have gone out. If the flight is
  // killed, neither happens.
  TweenMove(Owner(), place.Position(), kFlightSeconds).SetId(ToolActivateAnimID()).OnComplete({this, [=, this] {
                                                                                                 OnArrived();
                                                                                                 onCompleteAction();
                                                                                               }});
}

void ToolBase::ShowHint(TypeOfGuide gesture, SceneObject* place, const HandPath& path) {
  GuidesHelper::ShowHand(gesture);
  HoldHint(gesture, place, path);
}

void ToolBase::HoldHint(TypeOfGuide shown, SceneObject* place, const HandPath& path) {
  _hint = shown;
  _hintPlace = place ? place : &Owner();
  _hintPath = path;
  GuidesHelper::PointHand(*_hintPlace, _hintPath);
}

void ToolBase::ForgetHint() {
  _hint.reset();
  if (KZ_Guide_GuideWithTypeUI::IsNull()) return;
  KZ_Guide_GuideWithTypeUI& guide = KZ_Guide_GuideWithTypeUI::Instance();
  // Resets the hand only while it still points at this tool's place, so a hand that now serves
  // something else stays.
  if (guide.HandTarget() && guide.HandTarget() == _hintPlace.Get()) guide.Reset();
}

void ToolBase::ReshowHintIfFruitless() {
  // What a stroke did may show a moment later, as a bubble that pops or a lash that settles.
  constexpr float kVerdictSeconds = 0.4f;
  Tween::Delay(this, kVerdictSeconds, [this] {
    // Either sign of success counts: `MarkProgress`, or a fill counter that has moved since the
    // press or the arrival. With 7 fills then and 8 now, the hand stays away.
    const bool fruitless = !_strokeProgressed && ToolProgress::fills == _fillsAtStroke;
    // The hand goes over the tool itself even if the hint first waited elsewhere, since a tool
    // that can be tapped has arrived. A finger that is down again keeps the hand away.
    if (_hint && fruitless && CanTap() && !_isTapped) GuidesHelper::ShowHand(*_hint, Owner(), _hintPath);
  });
}

void ToolBase::OnArrived() {
  // Set before the signal because a listener may take it back: `SwipeSequence` clears it again at
  // once while it carries the tool to a stroke.
  IsActivated = true;
  canTap = true;
  ToolActivated.Emit();
  UIEvents::ShowUpgradeBar.Emit(toolType);
  if (showReminderUIWithTool) UIEvents::ShowReminderUI.Emit(toolType);
}

void ToolBase::DeactivateTheTool() {
  Log::Info("Deactivating tool {}", Owner().name);
  // Stops a flight in or a scripted move, whose end would otherwise make the leaving tool tappable
  // again.
  Tweens::Kill(ToolActivateAnimID());
  const bool wasActivated = IsActivated;
  wasActivated ? OnDeactivateOnlyIfActivated() : OnDeactivateOnlyIfNotActivated();
  // A step puts all its tools away when it ends, those that left earlier or never came too.
  if (hasFeedbackTextWithAnim && wasActivated) KZ_FeedbackSystem_FeedbackHelper::SetRandomFeedbackText("textCanvas");
  SetIsOkayButtonActivated(false);
  IsActivated = false;
  canTap = false;
  ForgetHint();
  // A tool that its step never got round to preparing has nowhere to go, and is not showing either.
  if (const Ref<SceneObject> outside = EyelashInOutToolData.outPosition) {
    TweenMove(Owner(), outside->Position(), kFlightSeconds).SetId(ToolDeactivateAnimID()).OnComplete([this] {
      Owner().SetActive(false);
    });
  }
  // Listeners hear this as the flight out begins, with `IsActivated` already false; the object
  // stays active until that flight ends, 0.75 seconds later.
  ToolDeactivated.Emit();
  UIEvents::HideUpgradeBar.Emit(toolType);
}

void ToolBase::MoveLocalManually(Vec3 targetPos, float duration, bool changeCamera) {
  canTap = false;
  const Ref<ToolCameraFinder> finder = changeCamera ? Owner().GetComponent<ToolCameraFinder>() : nullptr;
  if (finder) finder->SetToOverridePosition(true);
  // It shares the flight's id, so that leaving ends it.
  TweenLocalMove(Owner(), targetPos, duration)
      .SetId(ToolActivateAnimID())
      .OnUpdate([finder] {
        if (finder) finder->SetToRelativePositionWithTool();
      })
      .OnComplete({this, [this] { canTap = true; }});
}

void ToolBase::MoveWorldManually(Vec3 targetPos, float duration, bool changeCamera) {
  MoveLocalManually(Owner().Parent()->InverseTransformPoint(targetPos), duration, changeCamera);
}

void ToolBase::SetIsOkayButtonActivated(bool activated) {
  _isOkayButtonActivated = activated;
  activated ? KZ_Events_ShowUIItemEvent::Send(OkayButton::ID) : KZ_Events_HideUIItemEvent::Send(OkayButton::ID);
}

void ToolBase::OnToolStoppedControl() {
  // Only its own: the next step may be showing the button by the time the finger lifts.
  if (!IsActivated && _isOkayButtonActivated) SetIsOkayButtonActivated(false);
}

void ToolBase::OnTap() {
  if (!IsActiveAndEnabled()) return;
  _strokeProgressed = false;
  _fillsAtStroke = ToolProgress::fills;
  _toolDelayedTime = 0;
  _isToolApplied = false;
  _isTapped = true;
  ToolStartedPreparingApply.Emit();
  OnToolStartedPreparingApply();
}

// Goes from preparing to applying, adding the frame's time only after the comparison. With a
// `toolApplyTime` of 0.1 and frames of 0.04 seconds, the calls see 0, 0.04, 0.08 and 0.12, so the
// ratios are 0, 0.4, 0.8 and 1.2, and the fourth call starts applying. Listeners must therefore
// expect a ratio above 1, and `ToolApplying` first comes one call later.
void ToolBase::OnTapHold() {
  if (!_isTapped) return;
  if (!IsActiveAndEnabled()) return OnTapUp();
  if (_isToolApplied) {
    ToolApplying.Emit();
    return OnToolApplying();
  }
  const float ratio = _toolDelayedTime / toolApplyTime;
  ToolPreparingToApply.Emit(ratio);
  OnToolPreparingToApply(ratio);
  if (toolApplyTime < _toolDelayedTime) {
    _isToolApplied = true;
    ToolStartedApply.Emit();
    OnToolStartedApply();
  }
  _toolDelayedTime += Clock::Delta();
}

void ToolBase::OnTapUp() {
  if (!std::exchange(_isTapped, false)) return;
  ReshowHintIfFruitless();
  // Just one kind of stop is raised: the applying one if the stroke got that far, else the
  // preparing one. A press released before any time was counted raises neither.
  if (std::exchange(_isToolApplied, false)) {
    StopToolApplying.Emit();
    OnToolStoppedApply();
  } else if (_toolDelayedTime > 0) {
    ToolStoppedPreparing.Emit();
    OnToolStoppedPreparingApply();
  }
}

void ToolBase::OnToolStartedPreparingApply() {
  if (auto* finder = Owner().GetComponent<ToolCameraFinder>()) finder->SetToOverridePosition(false);
}

void ToolBase::OnToolStoppedApply() {
  IsApplying = false;
  OnToolStoppedControl();
}

void ToolEventsListener::Describe(Fields& fields) {
  fields.Add("getApplyHandlerFromParent", getApplyHandlerFromParent);
  fields.Add("Tool", Tool);
}

void ToolEventsListener::FindTool() {
  if (getApplyHandlerFromParent && !Tool) Tool = Owner().GetComponentInParent<ToolBase>();
}

ToolBase& ToolEventsListener::GetTool() {
  FindTool();
  return *Tool;
}

void ToolEventsListener::SubscribeEvents() {
  EventsConnected = true;
  if (!Tool) return;
  Tool->StopToolApplying.Connect(this, &ToolEventsListener::OnToolStoppedApply);
  Tool->ToolStartedApply.Connect(this, &ToolEventsListener::OnToolStartedApply);
  Tool->ToolPreparingToApply.Connect(this, &ToolEventsListener::OnToolPreparingApply);
  Tool->ToolApplying.Connect(this, &ToolEventsListener::OnToolApplying);
  Tool->ToolStartedPreparingApply.Connect(this, &ToolEventsListener::OnToolStartedPreparingApply);
  Tool->ToolStoppedPreparing.Connect(this, &ToolEventsListener::OnToolStoppedPreparing);
  Tool->ToolActivated.Connect(this, &ToolEventsListener::OnToolActivated);
  Tool->ToolDeactivated.Connect(this, &ToolEventsListener::OnToolDeactivated);
}

void ToolEventsListener::UnsubscribeEvents() {
  EventsConnected = false;
  if (Tool) Tool->DisconnectListener(*this);
}

void ToolBase::DisconnectListener(const Component& listener) {
  // `ToolPreparingToApply` carries a float and so has another type, which keeps it out of this
  // list. A signal added to the tool has to be disconnected here too.
  for (Signal<>* signal : {&StopToolApplying, &ToolStartedApply, &ToolApplying, &ToolStartedPreparingApply,
                           &ToolStoppedPreparing, &ToolActivated, &ToolDeactivated}) {
    signal->Disconnect(&listener);
  }
  ToolPreparingToApply.Disconnect(&listener);
}

void ToolHelper::PrepareTool(ToolBase& toolBase, EyeSide eyeSide) {
  Eyelash& eyelash = EyelashDataHelper::GetEyelash(eyeSide);
  for (auto* part : toolBase.Owner().GetComponentsInChildren<IEyelashToolItemPrepare>(Inactive::Include)) {
    // Tools are skipped because the search also finds the tool itself, which is prepared last,
    // once its parts are ready.
    if (!dynamic_cast<ToolBase*>(part)) part->Prepare(eyelash);
  }
  toolBase.Prepare(eyelash);
}

void ToolHelper::PrepareTool(const SceneObject& object, EyeSide eyeSide) {
  // Tools are not skipped here, so one found below `object` is prepared in the order of the
  // search, not necessarily after its parts.
  for (auto* part : object.GetComponentsInChildren<IEyelashToolItemPrepare>(Inactive::Include)) {
    part->Prepare(EyelashDataHelper::GetEyelash(eyeSide));
  }
}
