/*
 * Fills the make-up reminder panels from the level's data. Each SetRequiredType takes its look out
 * of the step, lets Pictures decide whether there is anything to draw, then sets the image and
 * brings the matching button forward in the row. A null step and a step without a look end the
 * same way, since both give a null look.
 */
#include "game/screens/make_up_reminders.h"

#include "game/screens/make_up_bars.h"
#include "game/treatment/treatment_levels.h"
#include "platform/ui/image.h"

void EyelinerReferenceReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  const auto look = levelStateData ? levelStateData->eyelinerUpgradeUpgradeTypeEnum : nullptr;
  // Must come before `image` and `look` are used, as it is false when either is missing.
  if (!Pictures(look)) return;
  image->color = look->color;
  SortUpgradeButtons<EyelinerSelectObject>({look});
}

void EyeShadowReferenceReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  const auto look = levelStateData ? levelStateData->eyeShadowUpgradeUpgradeTypeEnum : nullptr;
  if (!Pictures(look)) return;
  image->sprite = look->spriteForReminder;
  SortUpgradeButtons<EyeshadowSelectObject>({look});
}

void SmallEyeShadowReferenceReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  const auto look = levelStateData ? levelStateData->smallEyeShadowUpgradeUpgradeTypeEnum : nullptr;
  if (!Pictures(look)) return;
  image->sprite = look->spriteForReminder;
  SortUpgradeButtons<SmallEyeshadowSelectObject>({look});
}

void LipstickReferenceReminderUI::Describe(Fields& fields) {
  ReferenceReminderUI::Describe(fields);
  fields.Require("sprite", sprite);
}

void LipstickReferenceReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  const auto look = levelStateData ? levelStateData->lipstickUpgradeUpgradeTypeEnum : nullptr;
  if (!Pictures(look)) return;
  image->color = look->uiColor;
  sprite->sprite = look->sprite;
  // Set in both cases, so that a lipstick with a picture switches the layer on again after one
  // without.
  sprite->SetEnabled(look->sprite != nullptr);
  SortUpgradeButtons<LipstickChooseBarButton>({look});
}
