/*
 * Enters this folder's components, data assets and saved records in the registries. One call
 * covers them all, so a new type of the folder belongs in one of these lists.
 */
#include "game/levels/types.h"

#include "game/levels/chair.h"
#include "game/levels/days.h"
#include "game/levels/game_states.h"
#include "game/levels/level_client.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/missions.h"
#include "game/levels/store_visits.h"
#include "game/levels/timing.h"
#include "game/levels/unlocks.h"
#include "game/levels/vip_levels.h"
#include "platform/data/types.h"

void RegisterLevelTypes() {
  Types::Register<UnlockItemsDataHolder, UnlocksWithoutLoadingData>();
  Types::Register<LevelFunnelData, LevelFunnelManager, LevelProgressionHelper, DaysData, DaysDataController>();
  Types::Register<VipLevelDataHolder, VipLevelDataProvider>();
  Types::Register<TweenUpdater, PhysicsTimeSetter, TimeController>();
  Types::Register<GameStateManager, CharacterInOutManager, LevelClient>();
  Types::Register<StoreOpenTutorialData, StoreOpenerAtLevel>();
  // Saved records have a registry of their own. `MissionData` is not listed because it is stored
  // inside `AnalyticsData`, not as a record by itself.
  SavedRecords::Register<StatesUnlockedData, VipLevelsData, StoreOpenSaveData, AnalyticsData>();
}
