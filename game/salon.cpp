/*
 * Connects the game to the framework, which asks one `SalonRules` object for the funnel, its scene
 * tables, the VIP's turn and the mission ids. Both ways of starting install these rules before the
 * loader scene is loaded, and the designer's way then opens the wanted scene.
 */
#include "game/salon.h"

#include "framework/core/development_start.h"
#include "framework/core/game_manager.h"
#include "framework/core/game_rules.h"
#include "framework/core/scene_loader.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/missions.h"
#include "game/levels/vip_levels.h"
#include "game/types.h"

namespace {

class SalonRules : public GameRules {
  void SelectLevelFunnel() override { LevelFunnelManager::Instance().UpdateConfigData(); }
  void EnsureLevelFunnels() override { LevelFunnelManager::InstantiateIfNull(); }

  std::shared_ptr<const KZ_SceneManagement_MainScenesData> MainScenesData() override { return Funnel().mainScenesData; }
  std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations> CoreSceneDataRelations() override {
    return Funnel().coreSceneDataRelations;
  }

  bool BeginVipLevelIfDue() override {
    // Assigned on both outcomes, so that a regular level clears what an earlier VIP level has set.
    VipLevelDataProvider::IsVipLevelPlaying = VipLevelDataProvider::Instance().HasVipLevel();
    if (VipLevelDataProvider::IsVipLevelPlaying) ProgressionHelper::SetVipCoreProgression();
    return VipLevelDataProvider::IsVipLevelPlaying;
  }

  Missions CurrentMissions() override {
    return {SdkHelper::RegularMissionId(), SdkHelper::AnalyticsData.vipMission.missionID,
            SdkHelper::VipOptionalLevelName};
  }

  static const LevelFunnelData& Funnel() {
    // The scene tables can thus be asked for before anything else has created the manager.
    LevelFunnelManager::InstantiateIfNull();
    return LevelFunnelManager::GetCurrentLevelFunnel();
  }
};

}  // namespace

void InstallSalon() {
  RegisterGameTypes();
  GameRules::Supply(std::make_unique<SalonRules>());
}

void StartSalon() {
  InstallSalon();
  Scene::Load(KZ_GameManagement_GameManager::kLoaderScene);
}

void StartSalonAt(const std::string& sceneName) {
  // Checked first, so that a wrong name throws before anything is installed or loaded.
  if (!Scene::Exists(sceneName)) throw DataError("There is no scene '" + sceneName + "'");
  // Must precede `StartSalon`, which loads the loader scene: the flag has to be down by then.
  KZ_GameManagement_GameManager::LoadCoreByProgression = false;
  StartSalon();
  KZ_GameManagement_GameStartInitializerInEditor::Open(sceneName);
  // Or the VIP would be given a regular client's steps.
  if (KZ_SceneManagement_SceneLoader::Instance().CoreName() == kVipCore) {
    VipLevelDataProvider::IsVipLevelPlaying = true;
    ProgressionHelper::SetVipCoreProgression();
  }
}
