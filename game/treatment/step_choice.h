#pragma once

#include "framework/core/singleton.h"
#include "game/treatment/base_state.h"

class StateChooseAsset;

/// The steps that a level lets the player choose from, each with its settings.
class ChooseStateLevelsData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Require("levelsStateData", levelsStateData); }
  std::vector<VelmoraStates> GetStateList() const;
  /// Null when the step is not offered.
  const LevelStateData* GetState(VelmoraStates step) const;

  std::vector<LevelStateData> levelsStateData;
};

/// The player says which step comes next. It takes this one's place in the list and in the level.
class VelmoraUserChooseState : public VelmoraBaseState {
 public:
  void OnEnter() override { StartState(); }
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 private:
  std::string GetAdLocation() const override { return "UserChooseState"; }
  void StartState() override;
  void SetStateBarInProgress() override {}
  void SetStateBarFinish() override {}

  void OnChooseAssetSelected(const std::shared_ptr<const StateChooseAsset>& asset);
  void OnUserChooseSkipButtonPressed();

  std::shared_ptr<const ChooseStateLevelsData> offer_;
  int _leftEyeIndex = 0;
};

/// Settings by step, apart from any level.
class StatesDataHolder : public DataAsset {
 public:
  static std::shared_ptr<const StatesDataHolder> Read() {
    return Assets::Load<const StatesDataHolder>("StatesDataHolder");
  }
  void Describe(Fields& fields) override { fields.Add("statesData", statesData); }
  /// Null, with a line in the log, for a step that it lacks.
  const LevelStateData* GetStateData(VelmoraStates step) const;

  std::vector<LevelStateData> statesData;
};

class StatesDataProvider : public KZ_Patterns_SingletonMono<StatesDataProvider> {
 public:
  const ::StatesDataHolder& StatesDataHolder();

 private:
  void UseThisInsteadOfAwake() override { dontDestroyOnLoad = true; }

  std::shared_ptr<const ::StatesDataHolder> _statesDataHolder;
};
