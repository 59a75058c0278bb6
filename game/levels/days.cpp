/*
 * Converts a level index into a day and a place within it, then holds that answer until `Init`
 * asks again.
 */
#include "game/levels/days.h"

#include "game/levels/level_funnel.h"

void DaysData::OnLoaded(const DataNode& source) {
  // `PlaceOf` repeats the last entry without end, so a zero there would keep its loop from
  // finishing.
  if (NumberOfLevelsInDay.empty() || NumberOfLevelsInDay.back() < 1) {
    source.Fail("the day table must end in a day with at least one level");
  }
}

DaysData::Place DaysData::PlaceOf(int levelIndex) const {
  Place place{.day = 0, .indexInsideTheDay = levelIndex + 1, .levelsInDay = 0};
  // With the table {3, 5}, index 4 starts as 5, exceeds 3, becomes 2 and fits: day 2, level 2 of
  // 5.
  do {
    place.indexInsideTheDay -= place.levelsInDay;
    place.levelsInDay = NumberOfLevelsInDay.at(std::min<size_t>(place.day++, NumberOfLevelsInDay.size() - 1));
  } while (place.indexInsideTheDay > place.levelsInDay);
  return place;
}

void DaysDataController::Init(int currentLevel) {
  isSet = false;
  GetDaysData(currentLevel);
}

DaysData::Place DaysDataController::GetDaysData(int levelIndex) {
  if (!isSet) {
    const DaysData::Place place = LevelFunnelManager::GetCurrentLevelFunnel().daysData->PlaceOf(levelIndex);
    dayIndex = place.day;
    indexInsideTheDay = place.indexInsideTheDay;
    NumberOfLevelInDay = place.levelsInDay;
    isSet = true;
  }
  return {dayIndex, indexInsideTheDay, NumberOfLevelInDay};
}
