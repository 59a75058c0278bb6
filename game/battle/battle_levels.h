#pragma once

#include "game/battle/competitors.h"
#include "game/treatment/mini_game_levels.h"

enum class ChooseBattleStates { MakeUp, Lips, Hair, Clothes, Props };

/// One option of a step.
struct ButtonSprites {
  void Describe(Fields& fields);

  BattleOption optionsEnums;
  int optionsLikeCounts = 100;
  bool isRv = false;  ///< A video must be watched for it.
};

struct ChooseBattleLevelStatesData : MiniGamesBaseLevelStateData<ChooseBattleStates> {
  void Describe(Fields& fields);

  /// Seconds, roughly: see `MiniGameChooseBattleTimeBar::CountingSpeed`. With 0, or more than 100, the step has no
  /// countdown and ends by the okay alone.
  int mechanicTime = 12;
  std::vector<ButtonSprites> buttons;
  int aiChoice = 1;  ///< The button that the opponent picks, from 1.
};

/// What the competitors dress the model for.
class ThemeAsset : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  std::string title;
  std::shared_ptr<Sprite> themeSprite;
  std::shared_ptr<Sprite> sceneBackgroundSprite;
};

struct ChooseBattleLevelData : LevelData<ChooseBattleLevelStatesData> {
  void Describe(Fields& fields);
  /// The opponent's pick in each step.
  std::vector<BattleOption> GetAIChoices() const;

  std::shared_ptr<const ThemeAsset> themeAsset;
  CompetitorStartScreenData levelStartScreenData;
};

class MiniGameChooseBattleLevelDataHolder : public MiniGamesBaseLevelDataHolder<ChooseBattleLevelData> {
 private:
  /// Refuses a step in which the opponent picks a button that is not there, or whose time is below 0.
  void OnLoaded(const DataNode& source) override;
};

class MiniGameChooseBattleLevelDataProvider
    : public MiniGamesBaseLevelDataProvider<MiniGameChooseBattleLevelDataHolder> {
 private:
  const MiniGameChooseBattleLevelDataHolder& Read() const override;
  int GetCurrentProgression() const override { return progressionOnLoad_; }
  void OnCreate() override;

  /// The counter rises as soon as the battle is decided, and its last screens still ask for this level.
  int progressionOnLoad_ = 0;
};
