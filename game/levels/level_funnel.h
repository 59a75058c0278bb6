#pragma once

#include "framework/core/scene_catalogue.h"

class DaysData;
class UnlockItemsDataHolder;
class UnlocksWithoutLoadingData;
class LevelDataHolder;
class MiniGameChooseBattleLevelDataHolder;
class VipLevelDataHolder;

/// One whole order of levels, with every table that goes by it. An A/B test picks one funnel for each player.
class LevelFunnelData : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<const KZ_SceneManagement_MainScenesData> mainScenesData;
  std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations> coreSceneDataRelations;
  // The scene lists of the treatment, battle and VIP cores, for the level builder. The game goes by the relations.
  std::shared_ptr<const KZ_SceneManagement_CoreScenesData> corvanneData;
  std::shared_ptr<const KZ_SceneManagement_CoreScenesData> chooseBattleData;
  std::shared_ptr<const KZ_SceneManagement_CoreScenesData> vipData;
  std::shared_ptr<const LevelDataHolder> levelDataHolder;
  std::shared_ptr<const LevelDataHolder> vipLevelDataHolder;
  std::shared_ptr<const MiniGameChooseBattleLevelDataHolder> miniGameChooseBattleLevelDataHolder;
  std::shared_ptr<const VipLevelDataHolder> vipLevelPlayTimeDataHolder;
  std::shared_ptr<const DaysData> daysData;
  std::shared_ptr<const UnlockItemsDataHolder> unlockItemsDataHolder;
  std::shared_ptr<const UnlocksWithoutLoadingData> unlocksWithoutLoadingData;
};

/// Keeps the funnels, and which of them this player gets. In a scene it must come after the A/B control.
class LevelFunnelManager : public ConfigUser<KZ_Patterns_SingletonMono<LevelFunnelManager>> {
 public:
  /// Ask afresh each time: the choice changes when the remote configuration arrives.
  static const LevelFunnelData& GetCurrentLevelFunnel() { return Instance().CurrentLevelFunnelData(); }
  static void InstantiateIfNull();

  void Describe(Fields& fields) override;
  const LevelFunnelData& CurrentLevelFunnelData() const { return *levelFunnelsData.at(selectedLevelFunnelIndex); }
  void UpdateConfigData() override;

  std::vector<std::shared_ptr<const LevelFunnelData>> levelFunnelsData;
  int selectedLevelFunnelIndex = 0;

 private:
  void UseThisInsteadOfAwake() override { UpdateConfigData(); }
};
