/*
 * Switches the objects of a tool's parts so that they show one upgrade kind at a time. The
 * controller sorts the parts below it once into shown and hidden ones, and then passes each new
 * kind on to the shown ones. A hidden part joins them when its slot is activated, and takes on the
 * current kind as it does.
 */
#include "game/tools/upgrade_items.h"

#include "game/screens/choose_button.h"
#include "platform/base/log.h"

void ItemUpgradeData::Describe(Fields& fields) {
  fields.Require("upgradeType", upgradeType);
  fields.Add("targets", targets);
  fields.Add("worth", worth);
}

void UpgradeItem::Describe(Fields& fields) {
  fields.Add("upgradeType", upgradeType);
  fields.Add("upgradesList", upgradesList);
}

const ItemUpgradeData* UpgradeItem::GetUpgradeData(const UpgradeKind& kind) const {
  const auto found = std::ranges::find(upgradesList, kind, &ItemUpgradeData::upgradeType);
  return found == upgradesList.end() ? nullptr : &*found;
}

void UpgradeItem::SetUpgrade(const UpgradeKind& kind) {
  if (!GetUpgradeData(kind))
    return Log::Warning("Target upgrade type cannot found : {}", kind ? UpgradeText(*kind) : "");
  if (std::exchange(CurrentUpgrade, kind) != kind) SetActiveCurrentUpgrade();
}

void UpgradeItem::SetActiveCurrentUpgrade() {
  // Hiding comes first, since kinds may share a target.
  for (const bool shown : {false, true}) {
    for (const ItemUpgradeData& data : upgradesList) {
      // The first pass skips the current kind's entry and the second skips the others, so a target
      // that both list ends up shown.
      if ((data.upgradeType == CurrentUpgrade) != shown) continue;
      for (const Ref<SceneObject>& target : data.targets) target->SetActive(shown);
    }
  }
}

int UpgradeItem::GetWorth() const { return GetUpgradeData(CurrentUpgrade) ? GetUpgradeData(CurrentUpgrade)->worth : 0; }

void UpgradeItemsController::Describe(Fields& fields) {
  fields.Add("typesToAddOnUpgrade", typesToAddOnUpgrade);
  fields.Add("upgrades", upgrades);
}

void UpgradeItemsController::CollectItems() {
  // The flag is set before the work, since the UpgradeItems call below comes back here and has to
  // find it set.
  if (std::exchange(collected_, true)) return;
  const std::vector<UpgradeItem*> active = Owner().GetComponentsInChildren<UpgradeItem>();
  for (UpgradeItem* item : Owner().GetComponentsInChildren<UpgradeItem>(Inactive::Include)) {
    (std::ranges::count(active, item) ? _createdUpgradeItems : _hiddenUpgradeItems).push_back(item);
  }
  if (!HasNoUpgrade()) UpgradeItems(upgrades.front());
}

void UpgradeItemsController::UpgradeItems(const UpgradeKind& kind) {
  CollectItems();
  CurrentUpgrade = kind;
  for (const Ref<UpgradeItem>& item : _createdUpgradeItems) item->SetUpgrade(kind);
}

void UpgradeItemsController::UpgradeItems() {
  // Stops at the last kind: with three of them the level goes 0, 1, 2 and then stays at 2. The
  // list must not be empty, as at throws then.
  CurrentUpgradeLevel = std::min<int>(CurrentUpgradeLevel + 1, upgrades.size() - 1);
  UpgradeItems(upgrades.at(CurrentUpgradeLevel));
  for (const UpgradeSlot& slot : typesToAddOnUpgrade) ActivateUpgradeItem(slot);
}

void UpgradeItemsController::ActivateUpgradeItem(const UpgradeSlot& slot) {
  // Searches from the back and wakes one part at most, so a slot that is listed twice can wake two
  // parts. The erase invalidates the iterator, which is why the search ends there.
  for (auto item = _hiddenUpgradeItems.end(); item != _hiddenUpgradeItems.begin();) {
    if ((*--item)->upgradeType != slot) continue;
    (*item)->Owner().SetActive(true);
    _createdUpgradeItems.emplace_back(*item)->SetUpgrade(CurrentUpgrade);
    _hiddenUpgradeItems.erase(item);
    return;
  }
}

int UpgradeItemsController::GetCurrentValue() const {
  int value = 0;
  for (const Ref<UpgradeItem>& item : _createdUpgradeItems) value += item->GetWorth();
  return value;
}
