#include "game/battle/battle_levels.h"

#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "platform/render/sprite.h"

void ButtonSprites::Describe(Fields& fields) {
  fields.Require("optionsEnums", optionsEnums);
  fields.Add("optionsLikeCounts", optionsLikeCounts);
  fields.Add("isRv", isRv);
}

void ChooseBattleLevelStatesData::Describe(Fields& fields) {
  MiniGamesBaseLevelStateData::Describe(fields);
  fields.Add("mechanicTime", mechanicTime);
  fields.Require("buttons", buttons);
  fields.Add("aiChoice", aiChoice);
}

void ThemeAsset::Describe(Fields& fields) {
  fields.Add("title", title);
  fields.Require("themeSprite", themeSprite);
  fields.Require("sceneBackgroundSprite", sceneBackgroundSprite);
}

void ChooseBattleLevelData::Describe(Fields& fields) {
  LevelData::Describe(fields);
  fields.Require("themeAsset", themeAsset);
  fields.Require("levelStartScreenData", levelStartScreenData);
}

std::vector<BattleOption> ChooseBattleLevelData::GetAIChoices() const {
  std::vector<BattleOption> picks;
  for (const auto& step : miniGamesStateList) picks.push_back(step.buttons.at(step.aiChoice - 1).optionsEnums);
  return picks;
}

void MiniGameChooseBattleLevelDataHolder::OnLoaded(const DataNode& source) {
  for (int number = 1; const ChooseBattleLevelData& level : levelsData) {
    for (const auto& step : level.miniGamesStateList) {
      if (step.aiChoice >= 1 && step.aiChoice <= std::ssize(step.buttons)) continue;
      source.Fail(fmt::format("the aiChoice of {} in battle {} is no button", EnumName(step.stateType), number));
    }
    ++number;
  }
}

const MiniGameChooseBattleLevelDataHolder& MiniGameChooseBattleLevelDataProvider::Read() const {
  const auto& table = LevelFunnelManager::GetCurrentLevelFunnel().miniGameChooseBattleLevelDataHolder;
  if (!table) throw DataError("The funnel has no table of battles");
  return *table;
}

void MiniGameChooseBattleLevelDataProvider::OnCreate() {
  progressionOnLoad_ = ProgressionHelper::MiniGameChooseBattleGameCoreProgression();
}
