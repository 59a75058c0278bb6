#pragma once

#include "framework/core/collections.h"
#include "framework/core/config_users.h"
#include "platform/base/log.h"

/// The base of a step's settings in a level.
template <class Step>
struct MiniGamesBaseLevelStateData {
  using StepType = Step;
  void Describe(Fields& fields) { fields.Require("stateType", stateType); }

  Step stateType{};
};

/// One level: its steps in the order of play.
template <class StepData>
struct LevelData {
  void Describe(Fields& fields) { fields.Add("miniGamesStateList", miniGamesStateList); }

  /// The first record of that step; null, with a line in the log, when the level has none.
  const StepData* GetStateData(typename StepData::StepType step) const {
    for (const StepData& data : miniGamesStateList) {
      if (data.stateType == step) return &data;
    }
    Log::Info("Current state doesnt have {}", EnumName(step));
    return nullptr;
  }
  /// The same for a step that cannot do without; throws `DataError`.
  const StepData& RequireStateData(typename StepData::StepType step) const {
    const StepData* data = GetStateData(step);
    if (!data) throw DataError("The level has no settings for " + EnumName(step));
    return *data;
  }

  std::vector<StepData> miniGamesStateList;
};

/// A table of levels.
template <class LevelType>
class MiniGamesBaseLevelDataHolder : public DataAsset {
 public:
  using Level = LevelType;
  void Describe(Fields& fields) override { fields.Add("levelsData", levelsData); }

  std::vector<Level> levelsData;
};

/// Gives the level being played, from a copy of the selected funnel's table that the game may change.
template <class Holder>
class MiniGamesBaseLevelDataProvider : public ConfigUser<Component> {
 public:
  Holder& MiniGameDataHolder() {
    if (!_miniGameslevelDataHolder) _miniGameslevelDataHolder = Read();
    return *_miniGameslevelDataHolder;
  }
  /// The table goes round and round.
  typename Holder::Level& GetCurrentLevelData() {
    return KZ_Utility_CollectionHelper::GetModularItem(MiniGameDataHolder().levelsData, GetCurrentProgression());
  }
  void UpdateConfigData() override { _miniGameslevelDataHolder.reset(); }

 private:
  virtual const Holder& Read() const = 0;
  virtual int GetCurrentProgression() const = 0;

  std::optional<Holder> _miniGameslevelDataHolder;
};
