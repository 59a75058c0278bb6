#pragma once

#include "game/battle/competitors.h"
#include "game/screens/reward_screens.h"

class Image;
class ThemeAsset;

/// One competitor's half of a result screen.
struct ResultData {
  void Describe(Fields& fields);
  void SetData(bool isPlayerWin, bool isPlayer) const;

  Competitor data;
  Ref<Image> avatar;
  Ref<Text> avatarName;
  Ref<Text> avatarLikeCount;
  // One of these two objects shows.
  Ref<Image> bgWin;
  Ref<Image> bgLose;
};

/// A result screen: both competitors before the theme's backdrop.
class UIThemeBackGroundSetter : public KZ_EventSystem_EventListener {
 public:
  /// Reaches the screen that was created last, which is the one that has opened. Null changes nothing.
  static inline Callback<const ThemeAsset*> SetTheme;

  void Describe(Fields& fields) override;
  void SetResultDatas(const Competitor& ai, const Competitor& player);

  std::vector<Ref<Image>> bgImages;
  ResultData characterData;
  ResultData aiData;

 private:
  void OnCreate() override { SetTheme = {this, &UIThemeBackGroundSetter::ShowTheme}; }
  void ShowTheme(const ThemeAsset* theme);
};

/// Fills in both result screens while they are still closed.
class CompetitorLevelEndScreenHolder : public KZ_EventSystem_EventListener {
 public:
  /// Given the opponent and then the player, with their likes counted.
  static inline Signal<const Competitor&, const Competitor&> SetEndLevelScreens;
  /// Of the battle that was scored last.
  static inline bool chooseBattleIsWin = false;

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override { SetEndLevelScreens.Disconnect(this); }

  Ref<UIThemeBackGroundSetter> winScreen;
  Ref<UIThemeBackGroundSetter> loseScreen;

 private:
  void OnSetEndLevelScreens(const Competitor& ai, const Competitor& player);
};

/// Pays for the battle, double after a video, and loads the next level.
class ChooseBattleEndScreenPanel : public RewardScreen<Component> {
 public:
  static constexpr int kWinCoins = 500;
  static constexpr int kLossCoins = 100;

  /// What the battle pays before any video.
  static int Reward(bool won) { return won ? kWinCoins : kLossCoins; }

  void Describe(Fields& fields) override;
  void ShowEndScreen() override { Owner().SetActive(true); }
  void SetCoins(int amount);

  void OnClickClaim2X();
  void OnClickNoThanks();

  std::string continueButtonAdsLocation = "ChooseBattleLevelEndClaim";
  std::string afterNoThanksAdsLocation = "ChooseBattleLevelEndNoThanks";

 private:
  void OnCreate() override;
  void ShowCoins();
};
