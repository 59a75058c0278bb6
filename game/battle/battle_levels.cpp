/*
 * Binds battle levels to their data fields, checks them after loading and serves them to the
 * battle. The check walks the parsed levels and their source nodes side by side, so that an error
 * can point at the place in the data. The provider notes the progression when it is created, but
 * asks the current funnel for its table on each read.
 */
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
  // `aiChoice` counts from 1 and the vector from 0, so choice 1 takes `buttons[0]`. `OnLoaded` has
  // refused numbers outside the list.
  for (const auto& step : miniGamesStateList) picks.push_back(step.buttons.at(step.aiChoice - 1).optionsEnums);
  return picks;
}

void MiniGameChooseBattleLevelDataHolder::OnLoaded(const DataNode& source) {
  const std::vector<DataNode>& levelNodes = source.Require("levelsData").Items();
  for (size_t level = 0; level < levelsData.size(); ++level) {
    const std::vector<DataNode>& stepNodes = levelNodes[level].Require("miniGamesStateList").Items();
    // `index` moves in step with the loop, which relies on the parsed steps having the same order
    // as their nodes.
    for (size_t index = 0; const auto& step : levelsData[level].miniGamesStateList) {
      const DataNode& node = stepNodes[index++];
      // Blames the key's own node if it was written, and otherwise the step's node, since a key
      // left out keeps its default and has no node. The battle is numbered from 1 in the message.
      const auto fail = [&](std::string_view key, std::string_view problem) {
        (node.Find(key) ? *node.Find(key) : node)
            .Fail(fmt::format("the {} of {} in battle {} {}", key, EnumName(step.stateType), level + 1, problem));
      };
      // With three buttons, 1 to 3 pass, while 0 and 4 are refused.
      if (step.aiChoice < 1 || step.aiChoice > std::ssize(step.buttons)) fail("aiChoice", "is no button");
      // 0, or more than 100, is a step that waits for the okay; but a bar that fills as it counts is no countdown.
      if (step.mechanicTime < 0) fail("mechanicTime", "is below 0 seconds");
    }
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
