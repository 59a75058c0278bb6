/*
 * Binds the tables of each level order and selects the order this player gets. Code elsewhere asks
 * for the current funnel and follows its pointers, so switching the index switches all the tables
 * together.
 */
#include "game/levels/level_funnel.h"

#include "framework/services/ab_test.h"
#include "game/battle/battle_levels.h"
#include "game/levels/days.h"
#include "game/levels/unlocks.h"
#include "game/levels/vip_levels.h"
#include "game/treatment/treatment_levels.h"
#include "platform/scene/scene_file.h"

void LevelFunnelData::Describe(Fields& fields) {
  fields.Require("mainScenesData", mainScenesData);
  fields.Require("coreSceneDataRelations", coreSceneDataRelations);
  fields.Add("corvanneData", corvanneData);
  fields.Add("chooseBattleData", chooseBattleData);
  fields.Add("vipData", vipData);
  fields.Add("levelDataHolder", levelDataHolder);
  fields.Add("vipLevelDataHolder", vipLevelDataHolder);
  fields.Add("miniGameChooseBattleLevelDataHolder", miniGameChooseBattleLevelDataHolder);
  fields.Require("vipLevelPlayTimeDataHolder", vipLevelPlayTimeDataHolder);
  // Dereferenced without a null test when a level's day is looked up, as are the two unlock tables
  // when the unlocked steps are listed.
  fields.Require("daysData", daysData);
  fields.Require("unlockItemsDataHolder", unlockItemsDataHolder);
  fields.Require("unlocksWithoutLoadingData", unlocksWithoutLoadingData);
}

void LevelFunnelManager::InstantiateIfNull() {
  if (IsNull()) Assets::Load<const Prefab>("LevelFunnelManager")->Instantiate();
}

void LevelFunnelManager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Require("levelFunnelsData", levelFunnelsData);
}

void LevelFunnelManager::UpdateConfigData() {
  // The test's version serves directly as a position in `levelFunnelsData`: version 1 picks the
  // second funnel. A version past the end makes `at` throw on the next lookup, not here.
  selectedLevelFunnelIndex = ABTestControl::Instance().GetABVersion(ABCheck::LevelFunnel);
}
