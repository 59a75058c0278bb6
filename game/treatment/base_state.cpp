/*
 * Carries a treatment step from its start to its exit and keeps the steps for both eyes in line.
 * InitState sets the target side that the helper for both eyes reads later, StartState puts the
 * button actions in place before the UI shows, and OnExit hides the UI and finishes the step's
 * dot. A step for both eyes also supplies, on exit, an action that repeats its result on the other
 * eye.
 */
#include "game/treatment/base_state.h"

#include "framework/events/events.h"
#include "framework/services/cameras.h"
#include "framework/services/feedback.h"
#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/tool_places.h"
#include "game/screens/buttons.h"
#include "game/screens/steps_bar.h"
#include "game/tools/tool.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"

namespace {

std::string SwitchOffId(const SceneObject& object) { return fmt::format("{}_SwitchOff", object.InstanceId()); }

}  // namespace

void VelmoraBaseState::InitState() {
  // What only the last step showed, its tools and their bars, need not stay with the graphics context for the rest of
  // the level.
  Texture::ReleaseUndrawn();
  CurrentStateData = Manager().CurrentStateData();
  VelmoraTargetEyeHelper::TargetEyeSide = TargetEye();
  MiniGamesBaseState::InitState();
  HandleSkipButton();
}

void VelmoraBaseState::HandleSkipButton() {
  // A step for one eye lowers the flag, so the button is announced again at the next right-eye
  // step for both eyes, but not at each of several such steps in a row.
  if (!VelmoraBothEyesStateHelper::IsTypeBothEyesState(*this)) {
    SkipSecondEyeButton::IsSeen = false;
  } else if (!SkipSecondEyeButton::IsSeen && TargetEye() == EyeSide::Right) {
    VelmoraBothEyesStateHelper::ShowSkipButton();
  }
}

void VelmoraBaseState::StartState() {
  OnOkayButtonClickAction = [this] { Manager().NextState(1, 1); };
  // The okay action is looked up at the click, so one that was set later is used. A copy of it
  // runs, so that the action may replace the member without destroying itself.
  OnEmptyChooseButtonClicked = [this] { Action{OnOkayButtonClickAction}(); };
  SendMiniGameStartEvent();
  SetStateBarInProgress();
  MiniGamesBaseState::StartState();
  ShowUi();
}

void VelmoraBaseState::OnExit() {
  HideUi();
  SetStateBarFinish();
  MiniGamesBaseState::OnExit();
}

void VelmoraBaseState::OnButtonClicked(const std::string& buttonID) {
  MiniGamesBaseState::OnButtonClicked(buttonID);
  if (buttonID == EmptyChooseButton::Id) OnEmptyChooseButtonClicked();
}

int VelmoraBaseState::CurrentMiniGameLevelForAnalytics() const {
  return MiniGamesBaseState::CurrentMiniGameLevelForAnalytics() + CurrentChosenStateCount;
}

// Tells whether the step is one of a pair, with an entry for each eye. The pair shares one dot:
// the left entry starts it without finishing it, and the right entry finishes it without starting
// it again.
bool VelmoraBaseState::IsOneOfTwoEntries(EyeSide eye) const {
  return TargetEye() == eye && VelmoraTargetEyeHelper::IsStateForBothEyes(CurrentStateData.velmoraState) &&
         CanUseBothEyes();
}

void VelmoraBaseState::SetStateBarInProgress() {
  if (!IsOneOfTwoEntries(EyeSide::Right)) EyelashStateBar::SetStateStep.Emit(UiDotBarStep::InProgress);
}

void VelmoraBaseState::SetStateBarFinish() {
  if (!IsOneOfTwoEntries(EyeSide::Left)) EyelashStateBar::SetStateStep.Emit(UiDotBarStep::Finish);
}

CharacterTimelineController& VelmoraBaseState::Timelines() const { return Client().CharacterTimelineController(); }

// Takes the right-eye entries up to and including this one off the index. With the sides left,
// right, left, right, index 2 gives 2 - 1 = 1 and index 3 gives 3 - 2 = 1, so both eyes of a pair
// get the same number.
int VelmoraBaseState::GetOnlyLeftEyeIndex() const {
  const int index = Manager()._stateIndex;
  const auto played = std::span(Manager().StatesData()).first(index + 1);
  return index - static_cast<int>(std::ranges::count(played, EyeSide::Right, &VelmoraStateData::targetEye));
}

void VelmoraBaseState::PrepareToolForTargetEye(ToolBase& tool) const { ToolHelper::PrepareTool(tool, TargetEye()); }

void VelmoraBaseState::SetToolCamera(ToolType toolType, EyeSide eyeSide, float duration) {
  KZ_Events_Camera_CameraChangeEvent::Send(
      EyelashDataHelper::GetEyelashToolData(eyeSide, toolType).cameraControl->CameraCode(), duration);
}

void VelmoraBaseState::PlaySparkleParticle() { KZ_FeedbackSystem_FeedbackHelper::PlaySparkleFeedbackBigWithSound(); }

void VelmoraBaseState::SwitchOffLater(SceneObject& object, float seconds) {
  // The id is built from the object's instance, so SwitchOn can cancel this delay alone. Being
  // unscaled, the delay runs on when game time is slowed or paused.
  Tween::Delay(&object, seconds, [&object] { object.SetActive(false); }).SetId(SwitchOffId(object)).SetUnscaled();
}

void VelmoraBaseState::SwitchOn(SceneObject& object) {
  // A delay still pending from an earlier step would switch the object off again soon after it
  // came on.
  Tweens::Kill(SwitchOffId(object));
  object.SetActive(true);
}

void VelmoraBothEyesState::OnExit() {
  VelmoraBothEyesStateHelper::RunOrSaveSecondEyeAction(*this);
  VelmoraBaseState::OnExit();
}

// Only references are kept, so the shapes copied are those that the source has when the action
// runs, not when it is made.
Action VelmoraBothEyesState::CopyOfShapes(Eyelash& from, Eyelash& to) {
  return [from = Ref(from), to = Ref(to)] { to->SetBlendShapes(*from); };
}

void VelmoraBothEyesStateHelper::ShowSkipButton() {
  Log::Info("TwoEyes: Showing skip button");
  SkipSecondEyeButton::IsSeen = true;
  KZ_Events_ShowUIItemEvent::Send(SkipSecondEyeButton::ID);
}

Action VelmoraBothEyesStateHelper::SetOtherEyeFromTargetEye(IVelmoraBothEyesState& state) {
  return state.SetOtherEyeFromTargetEye(GetEyelash(VelmoraTargetEyeHelper::TargetEyeSide),
                                        GetEyelash(VelmoraTargetEyeHelper::OtherEye()));
}

// When both eyes cannot be played, the other eye gets its result at once. Otherwise the action is
// built now, while the step still has its data, and waits in the list; a right-eye step leaves
// nothing there.
void VelmoraBothEyesStateHelper::RunOrSaveSecondEyeAction(IVelmoraBothEyesState& state) {
  if (!VelmoraGameStateManager::CanUseBothEyes()) return SetOtherEyeFromTargetEye(state)();
  // A copy from the right eye, replayed at a later skip, would overwrite what the left has been given since.
  if (VelmoraTargetEyeHelper::TargetEyeSide == EyeSide::Left) {
    VelmoraGameStateManager::Instance->ActionsToRunOnOtherEye.push_back(SetOtherEyeFromTargetEye(state));
  }
}
