/*
 * Keeps a reminder panel hidden while it has no look to picture, and reorders the row of choice
 * buttons. SetRequiredType asks Pictures, which records the answer through SetEmpty, and Show
 * reads that flag later. MoveToFront does the work for SortUpgradeButtons, which supplies the
 * lookup for its button type.
 */
#include "game/screens/reminder.h"

#include "game/treatment/treatment_levels.h"
#include "platform/ui/image.h"

void ReferenceReminderUI::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("toolType", toolType);
  fields.Add("upgradeButtonParent", upgradeButtonParent);
  fields.Add("image", image);
}

void ReferenceReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  if (!levelStateData || !Pictures(levelStateData->requiredExtensionTypeForLevel)) return;
  image->sprite = levelStateData->requiredExtensionTypeForLevel->image;
}

bool ReferenceReminderUI::Pictures(const UpgradeKind& look) {
  if (!image) return false;
  SetEmpty(!look);
  return !isEmpty_;
}

void ReferenceReminderUI::SetEmpty(bool isEmpty) {
  isEmpty_ = isEmpty;
  // Clearing the flag does not bring the panel back; that takes a call to Show.
  if (isEmpty_) HideImmediate();
}

void ReferenceReminderUI::MoveToFront(const std::vector<UpgradeKind>& targets, ButtonFinder buttonOn) const {
  int front = 0;
  // Backwards, because each match is put before the last one. With header, A, B, C and targets C,
  // B: B moves to 1, then C moves to 1 and pushes B to 2.
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    for (SceneObject* child : upgradeButtonParent->Children()) {
      const IUpgradeGetType* button = buttonOn(*child);
      if (!button) {
        front = child->SiblingIndex() + 1;
      } else if (button->GetUpgradeTypeEnum() == *target) {
        child->SetSiblingIndex(front);
        // The move has reordered the row that is being walked, so the walk ends here.
        break;
      }
    }
  }
}
