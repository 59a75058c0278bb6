#pragma once

#include "framework/core/save_store.h"
#include "game/store/upgrade_data.h"

struct UpgradeSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "_Scripts.Store.Upgrade.Data.UpgradeSaveData";
  void Describe(Fields& fields) { fields.Add("upgradeLevels", upgradeLevels); }

  std::map<std::string, int> upgradeLevels;  ///< By a category's id, the position of the last item bought.
};

struct StoreEvents {
  static inline Signal<const StoreUpgradeType&> Upgraded;
};

/// Knows what the player has bought. Every question reads the save file, and every answer is the caller's own copy.
/// The lookups throw `DataError` for a category that has no items of the kind `Item`.
class StoreUpgradeManager : public KZ_Patterns_SingletonMono<StoreUpgradeManager> {
 public:
  static constexpr int kNothingBought = -1;

  void Describe(Fields& fields) override;

  /// The position of the last item bought.
  int GetUpgradeLevel(const StoreUpgradeType& type) const;
  /// Records the purchase of the next item and announces it. The price, and whether there is such an item, are the
  /// caller's to check.
  void Upgrade(const StoreUpgradeType& type);
  /// Records it only.
  void SaveUpgrade(const StoreUpgradeType& type);

  /// Nothing before the first item; past the last, that one with the metadata of a full category.
  template <class Item>
  std::optional<Item> GetUpgradeItem(const StoreUpgradeType& type, int index) const {
    if (index < 0) return std::nullopt;
    const auto& holder = HolderOf<Item>(type);
    Item item = holder.upgradeItemsData[std::min(index, holder.Count() - 1)];
    item.metadata.CurrentLevel = index;
    item.metadata.TotalUpgrade = holder.Count();
    if (index >= holder.Count()) item.metadata = GetFullMetadata<Item>(type);
    return item;
  }
  template <class Item>
  std::optional<Item> GetCurrentUpgradeItem(const StoreUpgradeType& type) const {
    return GetUpgradeItem<Item>(type, GetUpgradeLevel(type));
  }
  template <class Item>
  UpgradeItemMetadata GetNextUpgradeMetadata(const StoreUpgradeType& type) const {
    return GetUpgradeItem<Item>(type, GetUpgradeLevel(type) + 1).value().metadata;
  }
  template <class Item>
  UpgradeItemMetadata GetFullMetadata(const StoreUpgradeType& type) const {
    const auto& holder = HolderOf<Item>(type);
    return {.icon = holder.fullIcon, .CurrentLevel = holder.Count(), .TotalUpgrade = holder.Count()};
  }

  void SetToStore();
  /// Loads the level that is due.
  void ReturnFromStore();
  /// Whether the store's core is the one last asked for, by whichever way.
  static bool IsInStore();

  std::shared_ptr<const StoreUpgradeRelationHolder> storeUpgradeRelationHolder;  ///< The game's own when unset.

 private:
  void UseThisInsteadOfAwake() override;

  template <class Item>
  const StoreUpgradeDataHolderWithUpgradeItemData<Item>& HolderOf(const StoreUpgradeType& type) const {
    const auto* holder = storeUpgradeRelationHolder->GetStoreUpgradeDataHolder<Item>(type);
    if (!holder) throw DataError("The store has no " + TypeName<Item>() + " in the category '" + type.ID() + "'");
    return *holder;
  }
};
