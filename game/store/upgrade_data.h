#pragma once

// What the store sells: categories, each a list of items that are bought one after the other.

#include <limits>

#include "platform/render/sprite.h"
#include "platform/scene/scene_file.h"

/// Names a category. Purchases are saved under the asset's name, so keep it once it has shipped.
class StoreUpgradeType : public DataAsset {
 public:
  std::string ID() const { return Name(); }
};

struct UpgradeItemMetadata {
  void Describe(Fields& fields);

  std::shared_ptr<Sprite> icon;
  int coin = 100;
  // The manager's lookups fill these in.
  int CurrentLevel = 0;  ///< The item's position in its category, from 0.
  int TotalUpgrade = 0;  ///< How many items the category has.
};

struct UpgradeItemData {
  void Describe(Fields& fields);

  UpgradeItemMetadata metadata;
  std::shared_ptr<const Prefab> upgradePrefab;
};

struct CouchUpgradeItemData : UpgradeItemData {
  void Describe(Fields& fields);

  std::shared_ptr<const Prefab> tablePrefab;  ///< What stands for it in an environment scene, if any shows it.
};

struct DecorUpgradeItemData : UpgradeItemData {};

struct WallsAndFloorUpgradeItemData : UpgradeItemData {};

/// One category's items, whatever their kind.
class StoreUpgradeDataHolder : public DataAsset {
 public:
  /// As the designers wrote it; past the last item, a price that no wallet reaches.
  virtual UpgradeItemMetadata GetMetadaAtIndex(int index) const = 0;
};

template <class Item>
class StoreUpgradeDataHolderWithUpgradeItemData : public StoreUpgradeDataHolder {
 public:
  void Describe(Fields& fields) override {
    fields.Add("upgradeItemsData", upgradeItemsData);
    fields.Require("fullIcon", fullIcon);
  }
  UpgradeItemMetadata GetMetadaAtIndex(int index) const override {
    return index < Count() ? upgradeItemsData.at(index).metadata
                           : UpgradeItemMetadata{fullIcon, std::numeric_limits<int>::max(), Count(), Count()};
  }
  int Count() const { return static_cast<int>(upgradeItemsData.size()); }

  std::vector<Item> upgradeItemsData;  ///< In the order in which they are bought. An empty list is refused.
  std::shared_ptr<Sprite> fullIcon;

 private:
  void OnLoaded(const DataNode& source) override {
    if (upgradeItemsData.empty()) source.Fail("a category of the store needs at least one item");
  }
};

class CouchStoreUpgradeDataHolderWithUpgradeItemData
    : public StoreUpgradeDataHolderWithUpgradeItemData<CouchUpgradeItemData> {};
class DecorUpgradeDataHolderWithUpgradeItemData
    : public StoreUpgradeDataHolderWithUpgradeItemData<DecorUpgradeItemData> {};
class WallsAndFloorUpgradeDataHolderWithUpgradeItemData
    : public StoreUpgradeDataHolderWithUpgradeItemData<WallsAndFloorUpgradeItemData> {};

struct StoreUpgradeRelation {
  void Describe(Fields& fields);
  /// Null when the items are of another kind.
  template <class Item>
  const StoreUpgradeDataHolderWithUpgradeItemData<Item>* GetWithUpgradeItemData() const {
    return dynamic_cast<const StoreUpgradeDataHolderWithUpgradeItemData<Item>*>(
        storeUpgradeDataHolderWithUpgradeItemData.get());
  }

  std::shared_ptr<const StoreUpgradeType> storeUpgradeType;
  std::shared_ptr<const StoreUpgradeDataHolder> storeUpgradeDataHolderWithUpgradeItemData;
};

/// Ties each category to its items.
class StoreUpgradeRelationHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("storeUpgradeRelations", storeUpgradeRelations); }
  /// Null when no relation names the category, or its items are of another kind.
  template <class Item>
  const StoreUpgradeDataHolderWithUpgradeItemData<Item>* GetStoreUpgradeDataHolder(const StoreUpgradeType& type) const {
    for (const StoreUpgradeRelation& relation : storeUpgradeRelations) {
      if (relation.storeUpgradeType.get() == &type) return relation.GetWithUpgradeItemData<Item>();
    }
    return nullptr;
  }

  std::vector<StoreUpgradeRelation> storeUpgradeRelations;
};
