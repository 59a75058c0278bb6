/*
 * Names the data fields of the store's items and of the relations that tie them to categories.
 */
#include "game/store/upgrade_data.h"

void UpgradeItemMetadata::Describe(Fields& fields) {
  fields.Require("icon", icon);
  fields.Add("coin", coin);
}

void UpgradeItemData::Describe(Fields& fields) {
  fields.Require("metadata", metadata);
  fields.Require("upgradePrefab", upgradePrefab);
}

void CouchUpgradeItemData::Describe(Fields& fields) {
  UpgradeItemData::Describe(fields);
  // Not required here, but StoreCouchUpgrader throws without it in an environment scene.
  fields.Add("tablePrefab", tablePrefab);
}

void StoreUpgradeRelation::Describe(Fields& fields) {
  fields.Require("storeUpgradeType", storeUpgradeType);
  fields.Require("storeUpgradeDataHolderWithUpgradeItemData", storeUpgradeDataHolderWithUpgradeItemData);
}
