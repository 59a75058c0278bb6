#pragma once

#include "game/common/upgrade_kinds.h"
#include "platform/scene/component.h"

/// Names one slot of a tool that can be restyled, such as its handle.
class UpgradeItemTypeEnum : public DataAsset {};

using UpgradeSlot = std::shared_ptr<const UpgradeItemTypeEnum>;

/// The objects that show for one kind.
struct ItemUpgradeData {
  void Describe(Fields& fields);

  UpgradeKind upgradeType;
  std::vector<Ref<SceneObject>> targets;
  int worth = 0;
};

/// A part that looks different for each kind.
class UpgradeItem : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Warns, and stays as it is, for a kind that it does not list.
  void SetUpgrade(const UpgradeKind& kind);
  /// Null when it does not list the kind.
  const ItemUpgradeData* GetUpgradeData(const UpgradeKind& kind) const;
  void SetActiveCurrentUpgrade();
  int GetWorth() const;

  UpgradeSlot upgradeType;
  std::vector<ItemUpgradeData> upgradesList;
  UpgradeKind CurrentUpgrade;
};

/// Gives one kind to all the parts below it. Parts that are switched off wait until their slot is activated.
class UpgradeItemsController : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpgradeItems(const UpgradeKind& kind);
  /// Goes on to the next of `upgrades`, and activates `typesToAddOnUpgrade`.
  void UpgradeItems();
  void ActivateUpgradeItem(const UpgradeSlot& slot);
  int GetCurrentValue() const;
  bool HasNoUpgrade() const { return upgrades.empty(); }

  int CurrentUpgradeLevel = 0;
  UpgradeKind CurrentUpgrade;
  std::vector<UpgradeSlot> typesToAddOnUpgrade;
  std::vector<UpgradeKind> upgrades;  ///< It begins with the first.

 private:
  void OnCreate() override { CollectItems(); }
  /// Once; a hidden tool may be restyled before it has been created.
  void CollectItems();

  bool collected_ = false;
  std::vector<Ref<UpgradeItem>> _hiddenUpgradeItems;
  std::vector<Ref<UpgradeItem>> _createdUpgradeItems;
};

class ToolUpgradeItem : public UpgradeItem {};
class ToolUpgradeItemController : public UpgradeItemsController {};
