/*
 * Declares the data that options carry, with the derived kinds adding their overlays to the base's
 * picture.
 */
#include "game/battle/options.h"

#include "platform/render/sprite.h"

void MiniGameChooseBattleBaseUpgradeTypeEnum::Describe(Fields& fields) { fields.Add("enumSprite", enumSprite); }

void ChooseBattleMakeUpSlotData::Describe(Fields& fields) {
  fields.Require("albedoTexture", albedoTexture);
  fields.Add("emissionColor", emissionColor);
}

void MiniGameChooseBattleMakeUpUpgradeTypeEnum::Describe(Fields& fields) {
  MiniGameChooseBattleBaseUpgradeTypeEnum::Describe(fields);
  // Make-up may have several overlays or none, whereas lips require exactly one.
  fields.Add("layers", layers);
}

void MiniGameChooseBattleLipsUpgradeTypeEnum::Describe(Fields& fields) {
  MiniGameChooseBattleBaseUpgradeTypeEnum::Describe(fields);
  fields.Require("lipsData", lipsData);
}
