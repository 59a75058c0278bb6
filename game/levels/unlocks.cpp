/*
 * Works out which treatment steps the player has unlocked, and how far the next unlock has filled.
 * The steps are derived from the current funnel's two tables and the saved level counter on each
 * call, so a changed funnel or counter shows at once.
 */
#include "game/levels/unlocks.h"

#include <fmt/core.h>

#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "platform/render/sprite.h"

void UnlockScreenData::Describe(Fields& fields) {
  fields.Add("unlockSprite", unlockSprite);
  fields.Add("unlockText", unlockText);
  fields.Add("isStateUnlock", isStateUnlock);
  fields.Add("velmoraStates", velmoraStates);
  fields.Add("additionalStates", additionalStates);
  fields.Add("doShelfAnimation", doShelfAnimation);
}

void UnlockData::Describe(Fields& fields) {
  fields.Require("unlockLevel", unlockLevel);
  fields.Require("unlockScreenData", unlockScreenData);
}

void UnlockScreenLevelsData::Describe(Fields& fields) {
  fields.Require("from", from);
  fields.Require("howManyLevels", howManyLevels);
  fields.Require("fillSprite", fillSprite);
  fields.Require("unlockScreenData", unlockScreenData);
}

int UnlockScreenLevelsData::GetCurrentPercent(int completedLevels) const {
  // With `from` 3 and three levels, 4 completed levels give 33.3, rounded up to 34. The clamp
  // holds the result at 0 before the range and at 100 after it.
  return std::ceil(100.0f * std::clamp(completedLevels - from, 0, howManyLevels) / howManyLevels);
}

void UnlockItemsDataHolder::OnLoaded(const DataNode& source) {
  for (const UnlockScreenLevelsData& range : unlockItemsData) {
    // `GetCurrentPercent` divides by this count, so an empty range is refused on loading.
    if (range.howManyLevels < 1) source.Fail(fmt::format("the range from level {} has no level", range.from));
  }
}

std::vector<VelmoraStates> UnlockedStateHelper::GetUnlockedStatesList() {
  const LevelFunnelData& funnel = LevelFunnelManager::GetCurrentLevelFunnel();
  const int completed = ProgressionHelper::GameCoreProgression();
  std::vector<VelmoraStates> steps;
  const auto add = [&](const UnlockScreenData& unlock) {
    // Unlocks that are not steps share the same tables and are passed over.
    if (!unlock.isStateUnlock) return;
    steps.push_back(unlock.velmoraStates);
    std::ranges::copy(unlock.additionalStates, std::back_inserter(steps));
  };
  for (const UnlockScreenLevelsData& range : funnel.unlockItemsDataHolder->unlockItemsData) {
    if (range.End() <= completed) add(range.unlockScreenData);
  }
  for (const UnlockData& unlock : funnel.unlocksWithoutLoadingData->unlocksData) {
    // Strictly less: an unlock level of 5 counts once 6 levels are completed, not at 5. These
    // steps follow those of the ranges, and a step named in both tables appears twice.
    if (unlock.unlockLevel < completed) add(unlock.unlockScreenData);
  }
  return steps;
}

void StatesUnlockedData::AddUnlockedState(VelmoraStates state) {
  // Keeps each step in the list at most once, so adding it again changes nothing.
  if (!IsStateUnlocked(state)) unlockedStates.push_back(state);
}
