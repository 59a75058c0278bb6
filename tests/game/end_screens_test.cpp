/*
 * Plays the screens that follow a won level in the real game, without playing the levels. A
 * fixture brings the game to its start screen, and its helper sends the events of a win, after
 * which the tests press buttons, wait and read stars, bars and the wallet. Coins, progression and
 * the playing of a VIP level are shared state in singletons and statics, so the order of the wins
 * within a test matters. Much of the care goes into paying a reward once, whatever is pressed.
 */
#include "tests/support/end_screens.h"

#include "framework/events/events.h"
#include "framework/ui/coins.h"
#include "framework/ui/progress_bar.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/vip_levels.h"
#include "game/screens/days_bar.h"
#include "game/screens/end_level_screen.h"
#include "game/screens/reward_screens.h"
#include "platform/ui/controls.h"

namespace {

using testing::ElementsAre;

/// The real game at its start screen, whose levels are won without being played.
class EndScreens : public testing::Test {
 protected:
  // The player member is built before this body runs, so the game already exists when the test
  // unlocks are put in place; the tests start only once the start screen can be seen.
  EndScreens() {
    UseTestUnlocks();
    player.WaitUntil("the start screen", [&] { return player.Sees("StartScreen"); });
  }

  // Keeps an order: the day is set from the current progression and the coins are added before the
  // win screen opens, and the progression rises last. The screen therefore opens while the level
  // just played still counts as the current one.
  static void Win(int coins = 300) {
    DaysDataController::Instance().Init(ProgressionHelper::GameCoreProgression());
    Wallet().AddCoins(coins, false);
    KZ_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndWin);
    KZ_Events_Progression_ProgressionEvent::Send();
  }
  static KZ_Coinsystem_CoinManager& Wallet() { return KZ_Coinsystem_CoinManager::Instance(); }

  Player player{{.flags = {{"choose_mechanic", false}}}};  // Every win is a treatment's.
};

TEST_F(EndScreens, StarsFollowTheAccuracyAndAreThreeWhenNoneIsReported) {
  // The missing accuracy follows a 33 on purpose: three stars there show that the earlier report
  // is not carried over. Two stars begin above 33 and three at 80, as 79.9 still gives two.
  const std::pair<std::optional<float>, int> kCases[] = {{33, 1}, {std::nullopt, 3}, {33.5f, 2}, {79.9f, 2}, {80, 3}};
  for (const auto& [accuracy, stars] : kCases) {
    if (accuracy) EndLevelScreenController::SetGameEndStarNumber(*accuracy);
    KZ_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndWin);
    player.Wait(1.5f);
    // A star is won when its picture has grown past half its size, so the wait before it has to
    // cover the animation.
    const auto isWon = [](const SceneObject* star) { return star->Find("Won")->LocalScale().x > 0.5f; };
    EXPECT_EQ(std::ranges::count_if(player.Find("LevelReward/Stars").Children(), isWon), stars);
  }
}

TEST_F(EndScreens, TheBarGrowsByTheLevelJustPlayedAndIsGoneBeyondTheRanges) {
  const auto& bar = player.Get<KZ_UIComponents_ProgressBar>("UnlockBar");
  // The pairs are five wins in a row: two levels fill the first range by halves, three the next by
  // thirds. The sixth win lies beyond both, and the bar is gone.
  for (const auto& [before, after] : {std::pair(0.0f, 0.5f), {0.5f, 1}, {0, 0.34f}, {0.34f, 0.67f}, {0.67f, 1}}) {
    Win();
    // Half a second in, the bar must still show the old ratio; it grows only after that and is
    // read again when it has come to rest.
    player.Wait(0.5f);
    EXPECT_NEAR(bar.GetRatio(), before, 0.001f);
    player.Wait(3);
    EXPECT_NEAR(bar.GetRatio(), after, 0.001f);
  }
  Win();
  player.Wait(2);
  EXPECT_FALSE(player.Sees("UnlockBar"));
}

// The second win opens the screen while the first is still showing. A day bar of two dots shows
// that the dots were made anew and not added to the old ones, and a single "Ending" shows that the
// first showing did not also end.
TEST_F(EndScreens, AScreenThatIsOpenedAgainBeginsAfresh) {
  Win(0);
  Win();
  EXPECT_EQ(player.Get<KZ_UI_DaysBar>("LevelReward/DaysBar").uiDotsBarElements.size(), 2);
  EXPECT_THAT(PassEndScreens(player, true), ElementsAre("reward", "shelf", "unlock", "unlock", "day"));
  EXPECT_EQ(Wallet().TotalCoins(), 850);
  EXPECT_EQ(LogCount("Ending"), 1);
}

TEST_F(EndScreens, ARewardIsPaidOnceWhateverIsPressedOrArrivesLate) {
  Win();
  for (const char* button : {"Claim", "NoThanks", "NoThanks", "Claim"}) {
    // Fires the signal itself, so the press arrives even when the button is hidden or blocked, as
    // a late press would.
    player.Get<Button>(std::string("LevelReward/") + button).Clicked.Emit();
  }
  player.Wait(5);
  // Coins may still wait in the cache, so both amounts are added up to see what was paid.
  EXPECT_EQ(Wallet().TotalCoins() + Wallet().coinsInCache, 300);
  EXPECT_EQ(LogCount("Ending"), 1);
}

// Collecting twice must open just one video. Once it has been watched the bonus is settled, and
// neither the refusal nor another collect may pay again or run the end action a second time.
TEST_F(EndScreens, TheDaysBonusIsSettledOnceToo) {
  Win();
  auto& day = player.Get<UIEndDayScreen>("DayReward");
  int ended = 0;
  day.ShowEndScreen();
  day.ConnectEndAction([&] { ++ended; });
  day.OnCollectDayEndBonus();
  day.OnCollectDayEndBonus();
  player.WatchVideo();
  day.OnClickNoThanks();
  day.OnCollectDayEndBonus();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("RewardedVideo"));
  EXPECT_EQ(Wallet().TotalCoins(), 300 + UIEndDayScreen::kDefaultBonus);
  EXPECT_EQ(ended, 1);
}

TEST_F(EndScreens, AVipLevelBringsOnlyItsReward) {
  Win(0);
  // No VIP level is started here, so the two values that mark one as being played are set by hand
  // before the second win.
  VipLevelDataProvider::IsVipLevelPlaying = true;
  ProgressionHelper::VipCoreProgressionOnLevelStart = 1;
  Win();
  EXPECT_FALSE(player.Sees("UnlockBar"));
  EXPECT_THAT(PassEndScreens(player), ElementsAre("reward"));
}

}  // namespace
