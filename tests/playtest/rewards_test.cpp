/*
 * Follows a won level through the reward, the unlocks, the tool shelf and the day's reward to the
 * next client, and checks coins both on the screen and in the save. The two are compared at set
 * moments, because the save gets the coins before the counter shows them. Helpers win a level and
 * stop at a known screen, from where each test goes on in the order in which the screens come.
 */
#include "framework/ui/coins.h"
#include "game/levels/level_counters.h"
#include "game/screens/tool_shelf.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Under the test's unlock tables it completes a range, brings two further unlocks and ends a day.
constexpr int kRichLevel = 1;
constexpr int kDayBonus = 250;
const glm::ivec2 kTallScreen{540, 1260};

// Reads the save itself, so that it can be told apart from the counter on the screen.
int SavedCoins() { return KZ_SavingSystem_SavingManager::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount; }

const std::string& TextAt(const Player& player, const std::string& path) { return player.Get<Text>(path).text; }

int NumberAt(const Player& player, const std::string& path) { return std::stoi(TextAt(player, path + "/Amount")); }

void WaitToSee(Player& player, const std::string& path) {
  player.WaitUntil(path, [&] { return player.Sees(path); });
}

/// Gives the coins that the level has earned.
int WinRichLevel(Beautician& player) {
  // The unlock tables must be in place before the level is played, as they decide which screens
  // follow it.
  UseTestUnlocks();
  player.TapToStart();
  player.PlayTreatment();
  // Read before any claim, so this is the amount before a video doubles it.
  return NumberAt(player, "LevelReward/Earnings");
}

/// Wins the level, declines the reward's video, and waits for the first unlock.
void WinUpToTheUnlock(Beautician& player) {
  // Unlike WinRichLevel, this sets no test unlocks, so the tables in force stay as they are.
  player.TapToStart();
  player.PlayTreatment();
  player.TapOn("LevelReward/NoThanks");
  WaitToSee(player, "UnlockScreen");
}

std::vector<std::string> ToolsOnTheShelf() {
  std::vector<std::string> names;
  for (const ToolShelfStowage* stowage : Scene::FindComponents<ToolShelfStowage>()) {
    // Each place shows either the tool or its silhouette, never both and never neither. Only those
    // with the full image count as tools on the shelf.
    EXPECT_NE(stowage->fullImage->IsActiveAndEnabled(), stowage->silhouette->IsActiveAndEnabled());
    if (stowage->fullImage->IsActiveAndEnabled()) names.push_back(stowage->text->text);
  }
  return names;
}

void TakeEveryVideo() {
  Beautician player({.level = kRichLevel});
  const int earned = WinRichLevel(player);
  ASSERT_GT(earned, 0);
  player.Wait(1.6f);
  player.Shot("reward");

  player.TapOn("LevelReward/Claim");
  // A video that is closed early pays nothing and takes nothing away: Claim can be tapped again
  // below.
  player.CloseVideo();
  player.Wait(2);
  EXPECT_EQ(NumberAt(player, "LevelReward/Earnings"), earned);
  EXPECT_EQ(SavedCoins(), earned) << "Kept since the level was won, and not yet on the counter";
  EXPECT_EQ(NumberAt(player, "LevelReward/Wallet"), 0);

  player.TapOn("LevelReward/Claim");
  player.WatchVideo();
  player.Wait(0.45f);
  player.Shot("coins-fly");
  WaitToSee(player, "UnlockScreen");
  // With 50 coins earned, the earnings, the wallet and the save must all say 100 by now.
  EXPECT_EQ(NumberAt(player, "LevelReward/Earnings"), 2 * earned);
  EXPECT_EQ(NumberAt(player, "LevelReward/Wallet"), 2 * earned);
  EXPECT_EQ(SavedCoins(), 2 * earned);

  // The order matters, and so does the way out: the first unlock ends on the tool shelf and is
  // left by its Back button, the other two by Continue.
  for (const auto& [name, exit] : {std::pair("LIPSTICK ", "ToolShelf/Back"),
                                   {"PINK MASCARA ", "UnlockScreen/Continue"},
                                   {"NEW ITEM ", "UnlockScreen/Continue"}}) {
    player.Wait(1.2f);
    player.Shot("unlock");
    EXPECT_EQ(TextAt(player, "UnlockScreen/Name"), name);
    EXPECT_FALSE(player.Sees("RateUsButton"));
    player.TapOn(exit);
  }

  player.Wait(1.2f);
  player.Shot("day");
  EXPECT_EQ(TextAt(player, "DayReward/Title"), "DAY 1 \n COMPLETE!");
  player.TapOn("RateUsButton");
  player.TapOn("RateUs/Agree");
  EXPECT_FALSE(player.Sees("RateUsButton"));
  player.TapOn("DayReward/Claim");
  player.CloseVideo();
  // The day's video was closed early too, so the bonus is not in the save yet.
  EXPECT_EQ(SavedCoins(), 2 * earned);
  player.TapOn("DayReward/Claim");
  player.WatchVideo();
  player.Wait(1.1f);
  // With 50 coins earned, this is 2 * 50 + 250 = 350.
  EXPECT_EQ(NumberAt(player, "DayReward/Wallet"), 2 * earned + kDayBonus);
  EXPECT_EQ(SavedCoins(), 2 * earned + kDayBonus);

  player.WaitUntil("the next scenes", [&] { return !player.Sees("LevelEndScreen"); });
  EXPECT_EQ(ProgressionHelper::GameCoreProgression(), kRichLevel + 1);
  EXPECT_EQ(LogCount("Showing interstitial EndLevelScreenNoThanksButton") +
                LogCount("Showing interstitial TipJarNoThanksButton"),
            0);
}

TEST(Playtest, Rewards) {
  InAnotherProcess(TakeEveryVideo);

  // Taken after the other process has ended, so the checks below are relative to whatever the save
  // holds by then.
  const int before = SavedCoins();
  const auto withAds = [](LocalPublisherSettings& settings) { settings.interstitialReady = true; };
  Beautician player({.level = kRichLevel, .player = {.publisher = withAds, .size = kTallScreen}});
  const int earned = WinRichLevel(player);
  player.Wait(3.5f);
  player.Shot("tall-reward");
  EXPECT_EQ(NumberAt(player, "LevelReward/Wallet"), before);
  player.TapOn("LevelReward/NoThanks");
  WaitToSee(player, "UnlockScreen");
  // Declining the video pays the earnings once, not doubled.
  EXPECT_EQ(NumberAt(player, "LevelReward/Wallet"), before + earned);
  EXPECT_THAT(PassEndScreens(player), ElementsAre("shelf", "unlock", "unlock", "day"));
  // The day's bonus of 250 is missing from the sum, so PassEndScreens goes past that screen
  // without earning it.
  EXPECT_EQ(SavedCoins(), before + earned);
  // Each refusal, of the level's reward and of the day's, is followed by one interstitial.
  EXPECT_EQ(LogCount("Showing interstitial EndLevelScreenNoThanksButton"), 1);
  EXPECT_EQ(LogCount("Showing interstitial TipJarNoThanksButton"), 1);
}

// The second level is one after which the player is asked for a rating, and its last screen is an unlock that flies.
TEST(Playtest, RateUsHidesBehindTheShelfOfTheLastUnlock) {
  constexpr int kRateUsLevel = 1;
  Beautician player({.level = kRateUsLevel});
  WinUpToTheUnlock(player);
  player.Wait(0.5f);
  player.Shot("unlock");
  EXPECT_TRUE(player.CanPress("RateUsButton"));
  // Nothing is tapped here: the unlock goes to the shelf by itself.
  player.WaitUntil("the shelf", [&] { return player.CanPress("ToolShelf/Back"); });
  player.Wait(1);
  player.Shot("shelf");
  EXPECT_FALSE(player.CanPress("RateUsButton"));
  player.TapOn("ToolShelf/Back");
  player.WaitUntil("the next client", [&] { return player.Sees("StartScreen"); });
}

// The name on an unlock's card keeps the blank where "UNLOCKED!" was taken out, and still stands in the middle.
TEST(Playtest, UnlockedNameStandsInTheMiddleOfItsCard) {
  constexpr int kEyelinerLevel = 14;
  Beautician player({.level = kEyelinerLevel});
  WinUpToTheUnlock(player);
  player.Wait(1.2f);
  player.Shot("eyeliner");
  const Text& name = player.Get<Text>("UnlockScreen/Name");
  EXPECT_EQ(name.text, "EYELINER ");
  // An assert, because front() on the next line needs a line to be there.
  ASSERT_EQ(name.Typeset().lines.size(), 1);
  // The text keeps its trailing blank, but the typeset line leaves it out, so it cannot push the
  // name off the middle.
  EXPECT_EQ(name.Typeset().lines.front().letters, U"EYELINER");
}

TEST(Playtest, ToolShelf) {
  const auto withLipstick = UnorderedElementsAre("Tweezers", "Lash brush", "Extensions", "Curler", "Lipstick");
  InAnotherProcess([&] {
    Beautician player({.level = kRichLevel});
    WinRichLevel(player);
    player.TapOn("LevelReward/NoThanks");
    WaitToSee(player, "ToolShelf");
    player.Wait(0.6f);
    player.Shot("flight");
    // The lipstick is still in flight after 0.6 seconds, and its place must not be filled before
    // it lands. By 1.4 seconds it is there.
    EXPECT_THAT(ToolsOnTheShelf(), testing::Not(testing::Contains("Lipstick")));
    player.Wait(0.8f);
    player.Shot("landed");
    EXPECT_THAT(ToolsOnTheShelf(), withLipstick);
    // The bar shows the five tools listed above as a share of the shelf's maximum.
    EXPECT_FLOAT_EQ(player.Get<Image>("ToolShelf/Fill").fillAmount, 5 / ToolShelf::Find().maxShelfCount());
    player.TapOn("ToolShelf/Back");
    player.Wait(1);
    EXPECT_TRUE(player.CanPress("UnlockScreen/Continue"));
  });

  // This game starts one level further on, so the lipstick is on the shelf from the start.
  Beautician player({.level = kRichLevel + 1, .player = {.size = kTallScreen}});
  UseTestUnlocks();
  player.WaitForClient();
  player.Shot("start");
  // The second visit shows that the shelf opens again after Back, and that no tool is then listed
  // twice, since the matcher wants exactly these five.
  for (int visit = 0; visit < 2; ++visit) {
    player.TapOn("ShelfButton");
    player.Wait(1);
    EXPECT_THAT(ToolsOnTheShelf(), withLipstick);
    EXPECT_FALSE(player.Sees("StartScreen"));
    if (visit == 0) player.Shot("opened");
    player.TapOn("ToolShelf/Back");
  }
  player.TapToStart();
  EXPECT_FALSE(player.Sees("ToolShelf"));
}

}  // namespace
