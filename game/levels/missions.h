#pragma once

#include "framework/core/save_store.h"

/// Numbers the levels of one kind. A level that is started again without having ended keeps its number.
struct MissionData {
  void Describe(Fields& fields);
  void OnMissionStarted();
  void OnMissionComplete() { isMissionEnded = true; }

  int missionID = 0;
  bool isMissionEnded = true;
};

struct AnalyticsData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Game.Velmora.Sdk.AnalyticsData";
  void Describe(Fields& fields);
  /// Numbers count from 0, which no level has had yet.
  bool IsValid() const { return regularMission.missionID >= 0 && vipMission.missionID >= 0; }
  /// The mission of the kind of level that is running.
  MissionData& GetData();

  MissionData regularMission;
  MissionData vipMission;
};

/// The saved mission numbers, which go with analytics and with requests for ads.
class SdkHelper {
 public:
  static void Init() { ReadData(); }
  static void ReadData();
  static void SaveData();
  static void OnLevelStarted();
  static void OnLevelCompleted();
  static int GetVipProgression();
  /// The level number that requests for ads carry.
  static int RegularMissionId() { return AnalyticsData.regularMission.missionID; }

  static inline ::AnalyticsData AnalyticsData;
  static inline std::string VipOptionalLevelName;
};
