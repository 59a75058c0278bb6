/*
 * Lets the player pick the next step and rewrites the running treatment to fit. StartState takes
 * the offered steps from the level's record and sends them to the bar; a pick comes back through
 * OnChooseAssetSelected and a refusal through OnUserChooseSkipButtonPressed. A pick changes both
 * the level's record and the manager's list, so that the two agree when the step starts.
 */
#include "game/treatment/step_choice.h"

#include "framework/events/events.h"
#include "game/screens/step_choice_bar.h"
#include "game/screens/steps_bar.h"

namespace {

using State = VelmoraUserChooseState;

// The pointer leads into `records` and holds only while that vector is unchanged. Of two records
// for one step the first wins.
const LevelStateData* FirstOf(const std::vector<LevelStateData>& records, VelmoraStates step) {
  const auto found = std::ranges::find(records, step, &LevelStateData::stateType);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::vector<VelmoraStates> ChooseStateLevelsData::GetStateList() const {
  std::vector<VelmoraStates> steps;
  for (const LevelStateData& record : levelsStateData) steps.push_back(record.stateType);
  return steps;
}

const LevelStateData* ChooseStateLevelsData::GetState(VelmoraStates step) const {
  return FirstOf(levelsStateData, step);
}

void State::StartState() {
  VelmoraBaseState::StartState();
  KZ_Events_Camera_CameraChangeEvent::Send("UserChooseState", 0.5f);
  Owner().AddComponent<UserChooseMechanicChooseReceiver>();
  // The level's list has no right-eye entries, so this index can be lower than _stateIndex. After
  // A left and A right, a choice is entry 2 of the played list but record 1 of the level.
  _leftEyeIndex = GetOnlyLeftEyeIndex();
  offer_ = Manager().CurrentLevel().miniGamesStateList.at(_leftEyeIndex).chooseStateLevelsData;
  if (!offer_) throw DataError("The level's choice offers no steps");
  KZ_Events_ShowUIItemEvent::Send(UserChooseMechanicChooseBar::ID);
  UserChooseMechanicChooseBar::SetButtons.Emit(offer_->GetStateList());
}

void State::SubscribeEvents() {
  VelmoraBaseState::SubscribeEvents();
  UserChooseMechanicChooseReceiver::ChooseAssetSelected.Connect(this, &State::OnChooseAssetSelected);
  UserChooseMechanicChooseBar::SkipButtonPressed.Connect(this, &State::OnUserChooseSkipButtonPressed);
}

void State::UnsubscribeEvents() {
  VelmoraBaseState::UnsubscribeEvents();
  UserChooseMechanicChooseReceiver::ChooseAssetSelected.Disconnect(this);
  UserChooseMechanicChooseBar::SkipButtonPressed.Disconnect(this);
}

// This class overrides both bar methods to do nothing, so the base's must be named in full to
// reach the bar.
void State::OnUserChooseSkipButtonPressed() {
  // No step takes this one's dot, which the next would otherwise fill in place of its own.
  VelmoraBaseState::SetStateBarInProgress();
  VelmoraBaseState::SetStateBarFinish();
  Manager().NextState(0.1f, 1);
  // OnExit adds one however the step is left. Taking one off here keeps a skip from counting as a
  // choice.
  --CurrentChosenStateCount;
}

void State::OnChooseAssetSelected(const std::shared_ptr<const StateChooseAsset>& asset) {
  VelmoraGameStateManager& manager = Manager();
  const VelmoraStates step = asset->velmoraState;
  const int place = manager._stateIndex;
  // The assignment also replaces the record's chooseStateLevelsData, so offer_ has to keep the
  // offered steps alive while one is copied.
  manager.CurrentLevel().miniGamesStateList.at(_leftEyeIndex) = *offer_->GetState(step);
  // Removing and inserting at the same place leaves _stateIndex on the new entry, which SetState
  // then plays.
  manager.RemoveState(place);
  manager.InsertState(place, {step, EyeSide::Left});
  if (CanUseBothEyes() && VelmoraTargetEyeHelper::IsStateForBothEyes(step)) {
    // It joins the run that follows, and is the first of that run on the right eye too.
    const int runEnd = manager.GetNextBothEyes(place);
    // With B chosen ahead of A left, A right, C, the list is now B left, A left, A right, C. The
    // scan stops at 2, which gives B left, A left, B right, A right, C.
    int right = place;
    while (right < runEnd && manager.StatesData()[right].targetEye == EyeSide::Left) ++right;
    manager.InsertState(right, {step, EyeSide::Right});
  }
  manager.SetState(step, 0.5f);
}

void State::OnExit() {
  VelmoraBaseState::OnExit();
  KZ_Events_HideUIItemEvent::Send(UserChooseMechanicChooseBar::ID);
  ++CurrentChosenStateCount;
}

const LevelStateData* StatesDataHolder::GetStateData(VelmoraStates step) const {
  const LevelStateData* record = FirstOf(statesData, step);
  if (!record) Log::Info("{} data cannot found", EnumName(step));
  return record;
}

// Loaded on the first call and kept for later ones. The :: is needed because this method hides the
// class of the same name.
const StatesDataHolder& StatesDataProvider::StatesDataHolder() {
  if (!_statesDataHolder) _statesDataHolder = ::StatesDataHolder::Read();
  return *_statesDataHolder;
}
