#include "game/levels/vip_levels.h"

#include "framework/core/collections.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "game/levels/level_funnel.h"

const VipLevelData* VipLevelDataHolder::GetLevelData(int currentLevel) const {
  const auto found = std::ranges::find(vipLevelsData, currentLevel, &VipLevelData::level);
  return found == vipLevelsData.end() ? nullptr : &*found;
}

bool VipLevelsData::HasLevelPlayed(int level) const {
  return KZ_Utility_CollectionHelper::Contains(playedVipLevels, level);
}

void VipLevelsData::AddPlayedLevel(int level) {
  if (!HasLevelPlayed(level)) playedVipLevels.push_back(level);
}

bool VipLevelDataProvider::HasVipLevel() const {
  const int level = KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression;
  return LevelFunnelManager::GetCurrentLevelFunnel().vipLevelPlayTimeDataHolder->HasVipLevel(level) &&
         !_vipLevelsData.HasLevelPlayed(level);
}

void VipLevelDataProvider::CloseOffer() {
  auto& progression = KZ_ProgressionSystem_ProgressionManager::Instance();
  AddPlayedVipLevel(progression.MainProgression);
  progression.MakeProgressionForCore(KZ_SceneManagement_SceneLoader::Instance().CoreName());
}

void VipLevelDataProvider::AddPlayedVipLevel(int level) {
  _vipLevelsData.AddPlayedLevel(level);
  SaveVipLevelsData();
}

void VipLevelDataProvider::SaveVipLevelsData() const { KZ_DataControl_UserDataController::SaveData(_vipLevelsData); }

void VipLevelDataProvider::ReadVipLevelsData() {
  _vipLevelsData = KZ_DataControl_UserDataController::ReadData<VipLevelsData>();
}
