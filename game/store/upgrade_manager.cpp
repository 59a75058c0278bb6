/*
 * Keeps the record of purchases and handles the way into the store and out of it. A category's
 * level is the position of the last item bought, and no copy of it is held here, so each lookup
 * goes back to the saved data.
 */
#include "game/store/upgrade_manager.h"

#include "framework/core/collections.h"
#include "framework/core/game_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "game/levels/store_visits.h"

namespace {
using Saves = KZ_DataControl_UserDataController;
}

void StoreUpgradeManager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("storeUpgradeRelationHolder", storeUpgradeRelationHolder);
}

void StoreUpgradeManager::UseThisInsteadOfAwake() {
  if (storeUpgradeRelationHolder) return;
  storeUpgradeRelationHolder = Assets::Load<const StoreUpgradeRelationHolder>("Store/StoreUpgradeRelationHolder");
}

int StoreUpgradeManager::GetUpgradeLevel(const StoreUpgradeType& type) const {
  const auto levels = Saves::ReadData<UpgradeSaveData>().upgradeLevels;
  return levels.contains(type.ID()) ? levels.at(type.ID()) : kNothingBought;
}

void StoreUpgradeManager::Upgrade(const StoreUpgradeType& type) {
  SaveUpgrade(type);
  // The store buttons look up the next item when they hear this, so the save has to come first.
  StoreEvents::Upgraded.Emit(type);
}

void StoreUpgradeManager::SaveUpgrade(const StoreUpgradeType& type) {
  auto record = Saves::ReadData<UpgradeSaveData>();
  // The first purchase turns kNothingBought, -1, into 0, the position of the first item.
  KZ_Utility_DictionaryUtility::SetOrAdd(record.upgradeLevels, type.ID(), GetUpgradeLevel(type) + 1);
  Saves::SaveData(record);
}

void StoreUpgradeManager::SetToStore() {
  KZ_GameManagement_GameManager::Instance().LoadAdditionalCore(StoreOpenerAtLevel::kStoreCore);
}

void StoreUpgradeManager::ReturnFromStore() { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }

bool StoreUpgradeManager::IsInStore() {
  const auto store =
      KZ_SceneManagement_LoaderDataPreparer::Instance().GetAdditionalCore(StoreOpenerAtLevel::kStoreCore);
  // If the store's core is not found, the answer is false.
  return store && KZ_SceneManagement_SceneLoader::Instance().CoreName() == store->Name();
}
