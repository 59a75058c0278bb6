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

/// The step times that a battle table may give, in seconds.
constexpr int kShortestMechanicTime = 1;
constexpr int kLongestMechanicTime = 100;

struct ChooseBattleLevelStatesData : MiniGamesBaseLevelStateData<ChooseBattleStates> {
  void Describe(Fields& fields);

  int mechanicTime = 12;  ///< Seconds, roughly: see `MiniGameChooseBattleTimeBar::CountingSpeed`.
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
  /// Refuses a step in which the opponent picks a button that is not there, or whose time bar would never run out.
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
