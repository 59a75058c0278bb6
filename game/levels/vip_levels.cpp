/*
 * Decides whether a VIP is due by matching the count of completed main levels against the selected
 * funnel's offers and then against the saved list of levels already answered. Closing an offer
 * adds to that list, so the same question is answered with no from then on.
 */
#include "game/levels/vip_levels.h"

#include "framework/core/collections.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "game/levels/level_funnel.h"

const VipLevelData* VipLevelDataHolder::GetLevelData(int currentLevel) const {
  const auto found = std::ranges::find(vipLevelsData, currentLevel, &VipLevelData::level);
  // The pointer leads into `vipLevelsData` and holds only while that vector is unchanged. Of two
  // entries for one level, the first wins.
  return found == vipLevelsData.end() ? nullptr : &*found;
}

// An empty list passes; one negative entry fails the whole record.
bool VipLevelsData::IsValid() const {
  return std::ranges::all_of(playedVipLevels, [](int level) { return level >= 0; });
}

bool VipLevelsData::HasLevelPlayed(int level) const {
  return KZ_Utility_CollectionHelper::Contains(playedVipLevels, level);
}

void VipLevelsData::AddPlayedLevel(int level) {
  if (!HasLevelPlayed(level)) playedVipLevels.push_back(level);
}

const VipLevelDataHolder& VipLevelDataProvider::vipLevelDataHolder() {
  return *LevelFunnelManager::GetCurrentLevelFunnel().vipLevelPlayTimeDataHolder;
}

int VipLevelDataProvider::MainProgression() {
  return KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression;
}

// With offers at 3 and 7 and a played list of {3}, a progression of 3 gives false and 7 gives
// true.
bool VipLevelDataProvider::HasVipLevel() const {
  return vipLevelDataHolder().HasVipLevel(MainProgression()) && !_vipLevelsData.HasLevelPlayed(MainProgression());
}

void VipLevelDataProvider::CloseOffer() {
  // Together, so that the VIP counter never moves without the offer being closed, or the other way round.
  const KZ_SavingSystem_SaveTogether together;
  AddPlayedVipLevel(MainProgression());
  KZ_ProgressionSystem_ProgressionManager::Instance().MakeProgressionForCore(
      KZ_SceneManagement_SceneLoader::Instance().CoreName());
}

void VipLevelDataProvider::AddPlayedVipLevel(int level) {
  _vipLevelsData.AddPlayedLevel(level);
  SaveVipLevelsData();
}

void VipLevelDataProvider::SaveVipLevelsData() const { KZ_DataControl_UserDataController::SaveData(_vipLevelsData); }

void VipLevelDataProvider::ReadVipLevelsData() {
  _vipLevelsData = KZ_DataControl_UserDataController::ReadData<VipLevelsData>();
}
