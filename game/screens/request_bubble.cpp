/*
 * Fills the client's bubble with a single wish of the level and pops it open. CharacterBubble
 * matches the level's steps against its table of items, hands the chosen step to that item's
 * SetRequiredType, and only then activates the item. The items read the step without a null check,
 * which holds because an entry and its step are always found together. The scale and rotation kept
 * in OnCreate are what SetOn and OnLateUpdate later restore.
 */
#include "game/screens/request_bubble.h"

#include "framework/core/delays.h"
#include "game/treatment/treatment.h"
#include "platform/tween/motions.h"
#include "platform/ui/image.h"

void ExtentionBubbleItem::Describe(Fields& fields) { fields.Require("image", image); }

void ExtentionBubbleItem::SetRequiredType(const LevelStateData* levelStateData) {
  if (const auto& wanted = levelStateData->requiredExtensionTypeForLevel) {
    image->sprite = wanted->image;
  } else {
    Log::Warning("{} level state data doesnt have reference sprite", EnumName(levelStateData->stateType));
  }
}

void EyeShadowBubbleItem::Describe(Fields& fields) {
  fields.Require("eyeShadow", eyeShadow);
  fields.Require("smallEyeShadow", smallEyeShadow);
}

// The two images are independent: a step may ask for either look alone, and the other image is
// then switched off.
void EyeShadowBubbleItem::SetRequiredType(const LevelStateData* levelStateData) {
  const auto show = [](Image& image, const auto& look) {
    image.SetEnabled(look != nullptr);
    if (look) image.sprite = look->sprite;
  };
  show(*eyeShadow, levelStateData->eyeShadowUpgradeUpgradeTypeEnum);
  show(*smallEyeShadow, levelStateData->smallEyeShadowUpgradeUpgradeTypeEnum);
}

void EyelinerBubbleItem::Describe(Fields& fields) { fields.Require("eyelinerImage", eyelinerImage); }

void EyelinerBubbleItem::SetRequiredType(const LevelStateData* levelStateData) {
  // Without a look the image keeps the colour it has.
  if (const auto& look = levelStateData->eyelinerUpgradeUpgradeTypeEnum) eyelinerImage->color = look->color;
}

void LipstickBubbleItem::Describe(Fields& fields) {
  fields.Require("lipstickImage", lipstickImage);
  fields.Require("lipstickMaterialSprite", lipstickMaterialSprite);
}

void LipstickBubbleItem::SetRequiredType(const LevelStateData* levelStateData) {
  if (const auto& look = levelStateData->lipstickUpgradeUpgradeTypeEnum) {
    lipstickMaterialSprite->sprite = look->sprite;
    lipstickImage->color = look->color;
  }
}

void MascaraBubbleItem::Describe(Fields& fields) {
  fields.Require("images", images);
  fields.Require("glitter", glitter);
}

// Colour i goes to image i and glitter i, so both lists need at least as many entries as the step
// has colours; `at` throws otherwise. Entries beyond the last colour are not touched.
void MascaraBubbleItem::SetRequiredType(const LevelStateData* levelStateData) {
  for (size_t i = 0; i < levelStateData->upgradeTypeEnum.size(); ++i) {
    // Casting to a reference throws std::bad_cast if the step holds another kind of upgrade.
    const auto& colour = dynamic_cast<const MascaraUpgradeType&>(*levelStateData->upgradeTypeEnum[i]);
    glitter.at(i)->SetActive(colour.isMascaraWithGlitters);
    images.at(i)->Owner().Parent()->SetActive(true);
    images[i]->color = colour.paintColorForBubble;
  }
}

void BubbleItemsData::Describe(Fields& fields) {
  fields.Require("velmoraState", velmoraState);
  fields.Require("bubbleItem", bubbleItem);
  fields.Add("priority", priority);
}

void CharacterBubble::Describe(Fields& fields) {
  fields.Add("bubblesItemsData", bubblesItemsData);
  fields.Require("naturalEyelash", naturalEyelash);
  fields.Add("isDummy", isDummy);
}

void CharacterBubble::OnCreate() {
  _startRotation = Owner().Rotation();
  _startScale = Owner().LocalScale();
}

void CharacterBubble::OnStart() {
  // A dummy leaves before the scaling, so it keeps its size and stays as the scene has it.
  if (isDummy) return;
  // Shrunk only after OnCreate has kept the real scale, or SetOn would grow the bubble to nothing.
  Owner().SetLocalScale(Vec3(0));
  DelayUtility::DelayedCall(this, [this] {
    // The level is looked up inside the delayed call, not when the bubble starts. Filling comes
    // before SetOn, so the content is in place when the bubble grows.
    Init(VelmoraGameStateManager::Instance->CurrentLevel());
    SetOn(kPopSeconds);
  });
}

void CharacterBubble::Init(const TreatmentLevel& levelData) {
  const auto [entry, step] = GetBubbleItemsData(levelData);
  // Both halves of the pair are null when no step matches an entry.
  if (!entry) return naturalEyelash->SetActive(true);
  entry->bubbleItem->SetRequiredType(step);
  entry->bubbleItem->Owner().SetActive(true);
}

// The pointers lead into `bubblesItemsData` and `levelData`, so they must not be kept once either
// changes.
std::pair<const BubbleItemsData*, const LevelStateData*> CharacterBubble::GetBubbleItemsData(
    const TreatmentLevel& levelData) const {
  std::pair<const BubbleItemsData*, const LevelStateData*> best;
  for (const LevelStateData& step : levelData.miniGamesStateList) {
    for (const BubbleItemsData& entry : bubblesItemsData) {
      // The strict comparison keeps the first of equals. With matches of priority 1, 3 and 3, the
      // second replaces the first, and the third is refused because 3 > 3 is false.
      if (entry.velmoraState == step.stateType && (!best.first || entry.priority > best.first->priority))
        best = {&entry, &step};
    }
  }
  return best;
}

void CharacterBubble::SetOn(float duration) { TweenScale(Owner(), _startScale, duration); }

// Only the scale goes to zero; the object stays active, so SetOn can bring it back.
void CharacterBubble::SetOff(float duration) { TweenScale(Owner(), Vec3(0), duration); }
