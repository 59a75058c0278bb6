#pragma once

#include "framework/core/save_store.h"
#include "game/common/steps.h"

class Sprite;

/// Something that the player gains, and how it is announced.
struct UnlockScreenData {
  void Describe(Fields& fields);

  std::shared_ptr<Sprite> unlockSprite;
  std::string unlockText = "NEW ITEM UNLOCKED!";
  bool isStateUnlock = false;  ///< The rest matters only when this is set.
  VelmoraStates velmoraStates = VelmoraStates::RemovingState;
  std::vector<VelmoraStates> additionalStates;
  bool doShelfAnimation = false;
};

/// An unlock that comes unannounced, after one level.
struct UnlockData {
  void Describe(Fields& fields);

  int unlockLevel = 0;  ///< The index of a treatment level; -1 for what the player has from the start.
  UnlockScreenData unlockScreenData;
};

class UnlocksWithoutLoadingData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("unlocksData", unlocksData); }

  std::vector<UnlockData> unlocksData;
};

/// A range of levels over which a bar fills toward an unlock.
struct UnlockScreenLevelsData {
  void Describe(Fields& fields);
  /// From 0 to 100, rounded up.
  int GetCurrentPercent(int completedLevels) const;
  /// The index of the first level after the range.
  int End() const { return from + howManyLevels; }

  std::shared_ptr<Sprite> fillSprite;
  UnlockScreenData unlockScreenData;
  int from = 0;
  int howManyLevels = 1;
};

class UnlockItemsDataHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("unlockItemsData", unlockItemsData); }

  std::vector<UnlockScreenLevelsData> unlockItemsData;

 private:
  void OnLoaded(const DataNode& source) override;
};

class UnlockedStateHelper {
 public:
  /// The steps that the funnel's tables have given for the levels completed; a step listed twice comes twice.
  static std::vector<VelmoraStates> GetUnlockedStatesList();
};

/// The steps that the tool shelf has shown as unlocked. It only grows.
struct StatesUnlockedData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "_Scripts._UI._UI._EndLevel.UnlockScreen.StatesUnlockedData";
  void Describe(Fields& fields) { fields.Add("unlockedStates", unlockedStates); }
  bool IsStateUnlocked(VelmoraStates state) const { return std::ranges::count(unlockedStates, state); }
  void AddUnlockedState(VelmoraStates state);

  std::vector<VelmoraStates> unlockedStates;
};
