#pragma once

#include "framework/core/singleton.h"

/// How a funnel's levels are grouped into days.
class DaysData : public DataAsset {
 public:
  /// Both numbers count from 1.
  struct Place {
    int day;
    int indexInsideTheDay;
    int levelsInDay;
  };

  void Describe(Fields& fields) override { fields.Add("NumberOfLevelsInDay", NumberOfLevelsInDay); }
  /// `levelIndex` counts from 0.
  Place PlaceOf(int levelIndex) const;

  /// The last entry holds for all later days; a table without one, or whose last day has no level, is refused.
  std::vector<int> NumberOfLevelsInDay;

 private:
  void OnLoaded(const DataNode& source) override;
};

/// The day of the level being played. After `Init` every question is answered for that level, whichever level it
/// names, so that the screens after a win still speak of the level just played.
class DaysDataController : public KZ_Patterns_SingletonMono<DaysDataController> {
 public:
  void Init(int currentLevel);

  int GetDay(int levelIndex) { return GetDaysData(levelIndex).day; }
  int SetDayDataNumber(int levelIndex) { return GetDay(levelIndex); }
  int GetTheIndexInsideTheDay(int levelIndex) { return GetDaysData(levelIndex).indexInsideTheDay; }
  int GetTheNumberOfLevelInDay(int levelIndex) { return GetDaysData(levelIndex).levelsInDay; }
  bool IsEndOfTheDay(int levelIndex) {
    return GetTheIndexInsideTheDay(levelIndex) == GetTheNumberOfLevelInDay(levelIndex);
  }

  bool isSet = false;
  int dayIndex = 0;
  int indexInsideTheDay = 0;
  int NumberOfLevelInDay = 0;

 private:
  DaysData::Place GetDaysData(int levelIndex);
};
