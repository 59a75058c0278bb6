/*
 * Registers the store's assets, components and saved records by their concrete classes.
 */
#include "game/store/types.h"

#include "game/store/entrances.h"
#include "game/store/purchase_button.h"
#include "game/store/rooms.h"
#include "game/store/rooms_bar.h"
#include "game/store/upgrade_manager.h"
#include "game/store/world_items.h"
#include "platform/data/types.h"

void RegisterStoreTypes() {
  // Templates and abstract bases such as StoreToggle, StoreButtonSetter and StoreUpgradeDataHolder
  // are not listed themselves; the classes derived from them are.
  Types::Register<StoreUpgradeType, StoreUpgradeRelationHolder, CouchStoreUpgradeDataHolderWithUpgradeItemData,
                  DecorUpgradeDataHolderWithUpgradeItemData, WallsAndFloorUpgradeDataHolderWithUpgradeItemData,
                  StoreUpgradeManager>();
  Types::Register<StoreButton, StoreButtonSetterCouch, StoreButtonSetterDecor, StoreButtonSetterWallsAndFloor,
                  RvButtonAdsReadyForStore>();
  Types::Register<StoreCouchUpgrader, StoreDecorUpgrader, StoreWallsAndFloorUpgrader>();
  Types::Register<StoreOpener, StoreCloser, OpenCloseStoreButton, StoreOpenCloseController>();
  Types::Register<Room, StoreUnlockDataController, StoreRoomManager, StoreInputHandler, StoreRoomsBar, RoomsDot,
                  RoomLockedUI>();
  // Saved records have a registry of their own, and each of these carries a kRecordName.
  SavedRecords::Register<UpgradeSaveData, RoomUnlockData>();
}
