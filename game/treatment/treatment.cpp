/*
 * Turns a level's steps into the list that is played, picks the class that plays each step, and
 * moves from one to the next. CollectLevelData lays out the list for one eye or two, and
 * _stateIndex is the place in it that the other methods share. A finished step goes through
 * NextState, which counts and pays it, while SetState and the skip of the second eye go around
 * that. miniGameStates and statesData must match entry by entry, so changes to either go through
 * InsertState and RemoveState once the list is cleared.
 */
#include "game/treatment/treatment.h"

#include "framework/events/events.h"
#include "framework/services/ab_test.h"
#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "framework/ui/coins.h"
#include "framework/ui/guide_ui.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/eyelashes/level_set_up.h"
#include "game/levels/chair.h"
#include "game/screens/buttons.h"
#include "game/screens/request_bubble.h"
#include "game/screens/steps_bar.h"
#include "game/treatment/adding.h"
#include "game/treatment/brushing.h"
#include "game/treatment/cleaning.h"
#include "game/treatment/curling.h"
#include "game/treatment/ending.h"
#include "game/treatment/lash_lifting.h"
#include "game/treatment/lenses.h"
#include "game/treatment/make_up_steps.h"
#include "game/treatment/one_by_one.h"
#include "game/treatment/painting.h"
#include "game/treatment/pose.h"
#include "game/treatment/removing.h"
#include "game/treatment/step_choice.h"

namespace {

using Manager = VelmoraGameStateManager;

// The delay before whatever follows a skipped second eye, be it a step or the end.
constexpr float kPauseAfterSkip = 1;

}  // namespace

// A step that a level lists needs a case here, or playing it throws. The closing state is no step
// of the list and comes from GetEndState.
StateType Manager::GetGameType(VelmoraStates step) const {
  switch (step) {
    case VelmoraStates::RemovingState:
      return StateType::Of<VelmoraRemovingEyelashState>();
    case VelmoraStates::AddingState:
      return StateType::Of<VelmoraAddEyelashState>();
    case VelmoraStates::OneByOneState:
      return StateType::Of<VelmoraOneByOneExtensionState>();
    case VelmoraStates::CurlingState:
      return StateType::Of<VelmoraCurlingState>();
    case VelmoraStates::BrushingState:
      return StateType::Of<VelmoraBrushingState>();
    case VelmoraStates::CleaningState:
      return StateType::Of<VelmoraCleaningState>();
    case VelmoraStates::PaintingState:
      return StateType::Of<VelmoraPaintingState>();
    case VelmoraStates::PaintingStateV2:
      return StateType::Of<VelmoraPaintingStateV2>();
    case VelmoraStates::EyeshadowMakeUp:
      return StateType::Of<VelmoraEyeshadowMakeUp>();
    case VelmoraStates::LipsMakeUp:
      return StateType::Of<VelmoraLipsMakeUp>();
    case VelmoraStates::Eyeliner:
      return StateType::Of<VelmoraEyelinerMakeUp>();
    case VelmoraStates::Glitter:
      return StateType::Of<VelmoraGlitterMakeUp>();
    case VelmoraStates::LashLifting:
      return StateType::Of<VelmoraLashLiftingState>();
    case VelmoraStates::EyeChangeState:
      return StateType::Of<VelmoraEyeChangeState>();
    case VelmoraStates::EndLevelPose:
      return StateType::Of<VelmoraEndLevelPoseState>();
    case VelmoraStates::UserChooseState:
      return StateType::Of<VelmoraUserChooseState>();
    default:
      throw std::out_of_range("velmoraStateEnum: " + EnumName(step) + " cannot be played");
  }
}

StateType Manager::GetEndState() const { return StateType::Of<VelmoraEndState>(); }

// The test is asked anew on each call. CollectLevelData lays out the list by one answer and a
// chosen step is inserted by a later one, so the answer has to stay the same throughout a
// treatment.
bool Manager::CanUseBothEyes() { return ABTestControl::Instance().IsThisPartOfTheTest(ABCheck::TwoEyes); }

void Manager::Describe(Fields& fields) {
  MiniGamesBaseGameStateManager::Describe(fields);
  fields.Require("levelDataProvider", levelDataProvider);
}

// Instance is set first so that whatever the base's OnCreate runs can already use Treatment().
void Manager::OnCreate() {
  Instance = this;
  MiniGamesBaseGameStateManager::OnCreate();
}

// PlayedStateCount is the divisor in SetEndState, so it starts again with each treatment. The lash
// set-up and the listeners for the level's data have their turn before the base's OnStart.
void Manager::OnStart() {
  PlayedStateCount = 0;
  VelmoraBaseState::Init();
  LevelSetUpAutomizer::Instance().SetUp(MiniGameStates());
  VelmoraEvents::CurrentLevelDataInitialized.Emit(CurrentLevel());
  MiniGamesBaseGameStateManager::OnStart();
}

void Manager::SetBackgroundMusic() { KZ_Audio_Manager::Instance().PlayBackgroundSound(Sound::Background, true); }

void Manager::SubscribeEvents() { SkipSecondEyeButton::Pressed.Connect(this, &Manager::OnSkipSecondEyeButtonPressed); }

void Manager::UnsubscribeEvents() { SkipSecondEyeButton::Pressed.Disconnect(this); }

// Steps done eye by eye gather in `run` until another kind of step, or the level's end, closes it.
// With A and B eye by eye and C not, the level A, B, C becomes A left, B left, A right, B right, C
// left.
void Manager::CollectLevelData() {
  miniGameStates.clear();
  statesData.clear();
  const bool bothEyes = CanUseBothEyes();
  std::vector<VelmoraStates> run;
  const auto append = [&](VelmoraStates step, EyeSide eye) { InsertState(std::ssize(statesData), {step, eye}); };
  // The exchange empties `run` as it is read, so the next run starts afresh, and a call with
  // nothing gathered appends nothing.
  const auto repeatRun = [&] {
    for (const VelmoraStates step : std::exchange(run, {})) append(step, EyeSide::Right);
  };
  for (const LevelStateData& data : CurrentLevel().miniGamesStateList) {
    if (!VelmoraTargetEyeHelper::IsStateForBothEyes(data.stateType)) {
      // The right-eye copies have to go in ahead of the step that closes the run.
      repeatRun();
    } else if (bothEyes) {
      run.push_back(data.stateType);
    }
    append(data.stateType, EyeSide::Left);
  }
  // A level may end in a run, which no later step would close.
  repeatRun();
}

// `index` must not be negative; 9 in a list of five becomes 5. _stateIndex is not adjusted, so an
// insertion ahead of the current entry would leave it on a different one.
void Manager::InsertState(int index, VelmoraStateData entry) {
  index = std::min<int>(index, statesData.size());
  miniGameStates.insert(miniGameStates.begin() + index, entry.velmoraState);
  statesData.insert(statesData.begin() + index, entry);
}

void Manager::RemoveState(int index) {
  miniGameStates.erase(miniGameStates.begin() + index);
  statesData.erase(statesData.begin() + index);
}

// The eye is not looked at, so the left and right halves count as one run. In A left, B left, A
// right, B right, C, a start of 0 or 2 gives 4.
int Manager::GetNextBothEyes(int start) const {
  while (start < std::ssize(statesData) && VelmoraTargetEyeHelper::IsStateForBothEyes(statesData[start].velmoraState))
    ++start;
  return start;
}

std::vector<VelmoraStates> Manager::GetOnlyLEftEyeStates() const {
  std::vector<VelmoraStates> steps;
  for (const VelmoraStateData& entry : statesData) {
    if (entry.targetEye != EyeSide::Right) steps.push_back(entry.velmoraState);
  }
  return steps;
}

void Manager::InitEyelashStateBar() const {
  // The bar listens only while its screen is open.
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay);
  EyelashStateBar::Init.Emit(GetOnlyLEftEyeStates());
}

// The button's flag is static and may still be set from before. velmoraCharacter must be set by
// now, though Describe does not require it; its bubble may be null. The bar gets its steps before
// the base starts the game.
void Manager::StartGame() {
  SkipSecondEyeButton::IsSeen = false;
  CharacterTimelineController& timelines = miniGameData.velmoraCharacter->CharacterTimelineController();
  timelines.SetDefaultPose();
  timelines.CloseEye();
  if (auto* bubble = miniGameData.velmoraCharacter->CharacterBubble()) bubble->SetOff(CharacterBubble::kPopSeconds);
  CharacterInOutManager::Instance().SetCharacterCanWalkOut();
  InitEyelashStateBar();
  MiniGamesBaseGameStateManager::StartGame();
}

// A call while the machine cannot advance does nothing, so a step is not counted or paid twice.
// The count goes up before the base moves on because SetEndState divides by it: a tempSuccessRatio
// of 2.4 after three steps ends as 0.8.
void Manager::NextState(float delay, float endLevelDelay) {
  if (!CanAdvance()) return;
  if (CurrentStep()) ++PlayedStateCount;
  MiniGamesBaseGameStateManager::NextState(delay, endLevelDelay);
  KZ_Coinsystem_CoinManager::Instance().AddCoins(kCoinsPerStep, false);
  KZ_Guide_GuideWithTypeUI::Instance().EndStep();
}

// _stateIndex stays as it is, so the caller must first put `step` in the current entry, or
// CurrentStateData would describe another one.
void Manager::SetState(VelmoraStates step, float delay) {
  if (CurrentStep()) CurrentStep()->OnMiniGameCompleted();
  SetBehaviour(GetGameType(step), delay);
}

void Manager::OnSkipSecondEyeButtonPressed() {
  // The button may still be fading out when the run that it was for is over.
  if (!CurrentStep() || !CanAdvance() || CurrentStateData().targetEye != EyeSide::Right) return;
  SkipSecondEyeButton::IsSeen = false;
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::SkipSecondEye, "", -1);
  // The step is told to stop before the copies to the other eye are made.
  if (auto* step = dynamic_cast<IVelmoraBothEyesState*>(CurrentStep())) step->DeactivateStateForSkipping();
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("sparkle");
  // The list is emptied before the copies run, so none is left over for a later skip.
  for (const Action& copy : std::exchange(ActionsToRunOnOtherEye, {})) copy();

  // In A left, B left, A right, B right, C, a skip at 2 gives 4 here: one finish is sent, for
  // entry 3, and C is next.
  const int afterRun = GetNextBothEyes(_stateIndex);
  // The current step finishes its own dot as it is left.
  for (int skipped = _stateIndex + 1; skipped < afterRun; ++skipped)
    EyelashStateBar::SetStateStep.Emit(UiDotBarStep::Finish);
  const bool isLast = afterRun == std::ssize(statesData);
  // At the end of the list the index stays on the last entry, since CurrentStateData throws beyond
  // it.
  _stateIndex = isLast ? afterRun - 1 : afterRun;
  // Neither branch goes through NextState, so this method adds no coins and leaves
  // PlayedStateCount alone.
  isLast ? SetEndState(kPauseAfterSkip) : SetStateIndexState(kPauseAfterSkip);
}
