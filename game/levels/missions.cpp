/*
 * Keeps separate mission numbers for regular and VIP levels, and writes the record back after each
 * start and each completion.
 */
#include "game/levels/missions.h"

#include "game/levels/level_counters.h"
#include "game/levels/vip_levels.h"

void MissionData::Describe(Fields& fields) {
  fields.Add("missionID", missionID);
  fields.Add("isMissionEnded", isMissionEnded);
}

void MissionData::OnMissionStarted() {
  // From the initial 0, the first start gives 1. Starting again without completion stays at 1;
  // after completion the next start gives 2.
  if (std::exchange(isMissionEnded, false)) ++missionID;
}

void AnalyticsData::Describe(Fields& fields) {
  fields.Add("regularMission", regularMission);
  fields.Add("vipMission", vipMission);
}

MissionData& AnalyticsData::GetData() { return VipLevelDataProvider::IsVipLevelPlaying ? vipMission : regularMission; }

// Replaces the copy in memory, so a change that has not been saved is lost here.
void SdkHelper::ReadData() { AnalyticsData = KZ_DataControl_UserDataController::ReadData<::AnalyticsData>(); }

void SdkHelper::SaveData() { KZ_DataControl_UserDataController::SaveData(AnalyticsData); }

void SdkHelper::OnLevelStarted() {
  AnalyticsData.GetData().OnMissionStarted();
  SaveData();
}

void SdkHelper::OnLevelCompleted() {
  AnalyticsData.GetData().OnMissionComplete();
  SaveData();
}

int SdkHelper::GetVipProgression() { return ProgressionHelper::VipCoreProgression(); }
