#pragma once

#include "game/treatment/state_holder.h"
#include "game/treatment/treatment_levels.h"

/// One entry of the list that is played.
struct VelmoraStateData {
  bool operator==(const VelmoraStateData&) const = default;
  std::string ToString() const { return "\nState data : " + EnumName(velmoraState) + " " + EnumName(targetEye); }

  VelmoraStates velmoraState = VelmoraStates::None;
  EyeSide targetEye = EyeSide::Left;
};

class VelmoraEvents {
 public:
  /// Raised once a level, when the treatment machine starts.
  static inline Signal<const TreatmentLevel&> CurrentLevelDataInitialized;
};

/// Plays a client's treatment, step by step. In two-eye play each run of steps that are done eye by eye is played on
/// the left eye and then again on the right; otherwise the right eye gets a copy of the left.
class VelmoraGameStateManager : public MiniGamesBaseGameStateManager<VelmoraStates, StateHolder> {
 public:
  static constexpr int kCoinsPerStep = 100;
  /// That of the core that is loaded, if it is a treatment.
  static inline Ref<VelmoraGameStateManager> Instance;
  static bool CanUseBothEyes();

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void StartGame() override;
  void NextState(float delay, float endLevelDelay) override;
  void SetEndState(float delay) override { End(tempSuccessRatio / PlayedStateCount, delay); }
  /// Plays `step` in the current entry's place, without scoring or paying the one that it replaces.
  void SetState(VelmoraStates step, float delay);

  TreatmentLevel& CurrentLevel() const { return levelDataProvider->GetCurrentLevelData(); }
  const std::vector<VelmoraStateData>& StatesData() const { return statesData; }
  const VelmoraStateData& CurrentStateData() const { return statesData.at(_stateIndex); }
  /// An `index` beyond the list appends.
  void InsertState(int index, VelmoraStateData entry);
  void RemoveState(int index);
  /// The first entry from `start` on that is not done eye by eye; the count when there is none.
  int GetNextBothEyes(int start) const;
  std::vector<VelmoraStates> GetOnlyLEftEyeStates() const;

  Ref<LevelDataProvider> levelDataProvider;
  /// The copies from eye to eye that a skip of the second eye would make.
  std::vector<Action> ActionsToRunOnOtherEye;
  int PlayedStateCount = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetBackgroundMusic() override;
  void CollectLevelData() override;
  StateType GetGameType(VelmoraStates step) const override;
  StateType GetEndState() const override;
  void InitEyelashStateBar() const;
  void OnSkipSecondEyeButtonPressed();

  std::vector<VelmoraStateData> statesData;  ///< Entry by entry the same steps as `miniGameStates`.
};

/// The scene of the treatment that is loaded. Throws when none is.
inline StateHolder& Treatment() { return VelmoraGameStateManager::Instance->miniGameData; }
