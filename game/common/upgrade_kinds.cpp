/*
 * Binds the members of the upgrade assets to named fields, which are either required or left at
 * their defaults when absent. The make-up kinds build on each other: a derived `Describe` calls
 * the base's first and then adds its own fields.
 */
#include "game/common/upgrade_kinds.h"

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

void ExtensionUpgradeType::Describe(Fields& fields) {
  fields.Require("index", index);
  fields.Require("material", material);
  fields.Add("image", image);
}

void MakeUpUpgradeBase::Describe(Fields& fields) {
  fields.Require("paintTexture", paintTexture);
  fields.Add("color", color);
  fields.Add("emissionTexture", emissionTexture);
  fields.Add("emissionColor", emissionColor);
}

// Serves both eyeshadow kinds, which add no fields. Without the call to the base they would lose
// the required paint texture and the colours.
void ShadeUpgrade::Describe(Fields& fields) {
  MakeUpUpgradeBase::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("spriteForReminder", spriteForReminder);
  fields.Add("powderColor", powderColor);
}

void LipstickUpgrade::Describe(Fields& fields) {
  MakeUpUpgradeBase::Describe(fields);
  fields.Require("lipstickTipMaterial", lipstickTipMaterial);
  fields.Add("sprite", sprite);
  fields.Add("uiColor", uiColor);
}

void MascaraUpgradeType::Describe(Fields& fields) {
  fields.Require("toolMaterial1", toolMaterial1);
  fields.Require("toolMaterial2", toolMaterial2);
  fields.Add("paintColor", paintColor);
  // Optional here, though make-up kinds require theirs.
  fields.Add("paintTexture", paintTexture);
  fields.Add("paintColorForBubble", paintColorForBubble);
  fields.Add("isMascaraWithGlitters", isMascaraWithGlitters);
}
