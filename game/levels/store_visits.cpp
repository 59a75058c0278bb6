/*
 * Decides whether a finished level should lead to the store, and records the visits made. A level
 * is first translated into its position in the list, and that position is the key in the save.
 */
#include "game/levels/store_visits.h"

namespace {
using Saves = KZ_DataControl_UserDataController;
}

void StoreOpenerAtLevel::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("storeOpenTutorialData", storeOpenTutorialData);
}

void StoreOpenerAtLevel::UseThisInsteadOfAwake() {
  // Data assigned through the fields takes precedence over the default asset.
  if (storeOpenTutorialData) return;
  storeOpenTutorialData = Assets::Load<const StoreOpenTutorialData>("Store/StoreOpenTutorialData");
}

std::optional<int> StoreOpenerAtLevel::PositionOf(int level) const {
  const std::vector<int>& levels = storeOpenTutorialData->levelsToOpenStoreAfter;
  // For the list {3, 8}, level 8 gives position 1. A level listed twice gives its first position.
  const auto found = std::ranges::find(levels, level);
  if (found == levels.end()) return std::nullopt;
  return static_cast<int>(found - levels.begin());
}

bool StoreOpenerAtLevel::ShouldOpenStore(int level) const {
  const std::optional<int> position = PositionOf(level);
  return position && !IsTutorialComplete(*position);
}

bool StoreOpenerAtLevel::SetTutorialCompleteIfHas(int level) {
  const std::optional<int> position = PositionOf(level);
  if (!position) return false;
  // Reads the whole record before changing one entry, so that saving it keeps the other visits.
  auto record = Saves::ReadData<StoreOpenSaveData>();
  record.isTutorialAtIndexCompleted[*position] = true;
  Saves::SaveData(record);
  return true;
}

bool StoreOpenerAtLevel::IsTutorialComplete(int index) const {
  // A position without an entry reads as false, because the map's `operator[]` creates a missing
  // value as false.
  return Saves::ReadData<StoreOpenSaveData>().isTutorialAtIndexCompleted[index];
}
