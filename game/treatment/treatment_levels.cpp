/*
 * Lists the settings of a treatment step for data files and chooses the table that levels are read
 * from. LevelDataProvider supplies the table and the player's progression, and its base class
 * builds the current level's lookup on these two answers.
 */
#include "game/treatment/treatment_levels.h"

#include "game/character/scars.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/vip_levels.h"
#include "game/treatment/step_choice.h"

// The base's fields go first. None of those added here is required, so a record can give just the
// ones its step reads and leave the others null, empty or false.
void LevelStateData::Describe(Fields& fields) {
  MiniGamesBaseLevelStateData::Describe(fields);
  fields.Add("upgradeTypeEnum", upgradeTypeEnum);
  fields.Add("requiredExtensionTypeForLevel", requiredExtensionTypeForLevel);
  fields.Add("dontShowTheExtensionChooseBar", dontShowTheExtensionChooseBar);
  fields.Add("eyelinerUpgradeUpgradeTypeEnum", eyelinerUpgradeUpgradeTypeEnum);
  fields.Add("dontShowTheEyelinerChooseBar", dontShowTheEyelinerChooseBar);
  fields.Add("eyeShadowUpgradeUpgradeTypeEnum", eyeShadowUpgradeUpgradeTypeEnum);
  fields.Add("dontShowTheEyeShadowChooseBar", dontShowTheEyeShadowChooseBar);
  fields.Add("smallEyeShadowUpgradeUpgradeTypeEnum", smallEyeShadowUpgradeUpgradeTypeEnum);
  fields.Add("dontShowTheSmallEyeShadowChooseBar", dontShowTheSmallEyeShadowChooseBar);
  fields.Add("lipstickUpgradeUpgradeTypeEnum", lipstickUpgradeUpgradeTypeEnum);
  fields.Add("dontShowTheLipstickChooseBar", dontShowTheLipstickChooseBar);
  fields.Add("veinData", veinData);
  fields.Add("chooseStateLevelsData", chooseStateLevelsData);
}

// The choice is made on each call, so it follows IsVipLevelPlaying. A missing VIP table throws and
// does not fall back to the regular one.
const LevelDataHolder& LevelDataProvider::Read() const {
  const LevelFunnelData& funnel = LevelFunnelManager::GetCurrentLevelFunnel();
  const auto& table = VipLevelDataProvider::IsVipLevelPlaying ? funnel.vipLevelDataHolder : funnel.levelDataHolder;
  if (!table) throw DataError(funnel.ResourcePath() + ": the table of levels is missing");
  return *table;
}

int LevelDataProvider::GetCurrentProgression() const { return ProgressionHelper::CurrentCoreProgression(); }
