/*
 * Plays whole battles through the screen as a player would, and checks what the models wear, what
 * the screens say and what the saves count afterwards. A Stylist starts at a given battle. WaitFor
 * brings the test to a category such as MakeUp or Props, Pick chooses a card, and Okay or the end
 * of the countdown closes the category. Worn and Overlays read the outcome off the model itself,
 * not off the cards. Tests that go on to the salon finish in ExpectNextTreatment, which starts the
 * next treatment before it reads the counters.
 */
#include "tests/support/battle.h"

#include "framework/core/progression.h"
#include "framework/ui/coins.h"
#include "game/battle/battle.h"
#include "game/battle/time_bar.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/vip_levels.h"
#include "platform/audio/audio_source.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"
#include "tests/support/store.h"

namespace {

using Card = MiniGameChooseBattleBaseChooseBarButton;
using Progression = KZ_ProgressionSystem_ProgressionManager;
using enum ChooseBattleStates;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

MiniGameChooseBattleCharacter& Model() { return *Battle().miniGameData.character; }

/// The hair, clothes and props that show.
std::vector<std::string> Worn(const MiniGameChooseBattleCharacter& model) {
  std::vector<std::string> names;
  // One option can account for two names: the clothes picked as FloralWrap show up in this list as
  // Shirt4 and Pants4.
  for (const SceneObject* object : model.Owner().Subtree()) {
    if (object->GetComponent<MiniGameChooseBattleObject>() ||
        object->GetComponent<MiniGameChooseBattleDefaultObject>()) {
      names.push_back(object->name);
    }
  }
  return names;
}

/// The textures of the face's five overlays; empty for a free one.
std::vector<std::string> Overlays(const MiniGameChooseBattleCharacter& model) {
  std::vector<std::string> names;
  // The shader's slots count from 1 and the list from 0, so element 0 is _OverlayTexture1. A free
  // slot still gets an entry, which keeps the list at five and lets a test see gaps and order.
  for (int slot = 1; slot <= 5; ++slot) {
    const auto texture = model.faceRenderer->SharedMaterial()->GetTexture(fmt::format("_OverlayTexture{}", slot));
    names.push_back(texture ? texture->Name() : "");
  }
  return names;
}

/// The share of a portrait that she fills.
float Cover(const Bitmap& portrait) {
  const std::span pixels(portrait.Data(), portrait.Width() * portrait.Height());
  // A pixel counts as hers when its alpha is above 128, so this relies on the portrait having a
  // transparent background. The tests accept 0.5 give or take 0.25, which rules out an empty
  // picture as well as a filled one.
  return float(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a > 128; })) / pixels.size();
}

int Coins() { return KZ_Coinsystem_CoinManager::Instance().TotalCoins(); }

// Expects a battle, won or lost, to move the main counter one past the player's place and to raise
// the count of battles, while the count of treatments stays where it was. The tap to start comes
// first, so the counters are read with the next treatment under way.
void ExpectNextTreatment(Stylist& player, int battlesPlayed) {
  player.WaitUntil("the salon", [] { return !IsInBattle(); });
  player.TapToStart();
  EXPECT_EQ(Progression::Instance().MainProgression, player.place + 1);
  EXPECT_EQ(ProgressionHelper::MiniGameChooseBattleGameCoreProgression(), battlesPlayed);
  EXPECT_EQ(ProgressionHelper::GameCoreProgression(), player.place);
}

// Plays a battle to a win and takes each category another way: picks that are changed, a countdown
// that runs out, a video closed early and one watched to its end.
TEST(Playtest, BattleWon) {
  Stylist player(0);
  player.Wait(1);
  player.Shot("start");
  player.TapOn("StartBattle");
  player.Wait(1.2f);
  player.Shot("shuffle");
  EXPECT_EQ(player.Reads("Competitors/Player/Name"), "(You)");
  // The name is still being shuffled here. It has to have settled on Bella 1.6 seconds later, so a
  // name that was fixed from the start would fail.
  EXPECT_NE(player.Reads("Competitors/Opponent/Name"), "Bella");
  player.Wait(1.6f);
  EXPECT_EQ(player.Reads("Competitors/Opponent/Name"), "Bella");
  player.Wait(1.35f);
  player.Shot("theme");

  // A changed pick leaves nothing of the first, though that had more layers.
  player.WaitFor(MakeUp);
  player.Wait(0.8f);
  player.Shot("bare");
  player.Pick("Frost");
  // Frost fills three slots and Sunset two. The third must be free again after the change, or the
  // glitter would stay on under Sunset.
  EXPECT_THAT(Overlays(Model()), ElementsAre("eyeshadow_ocean", "eyeliner_snow", "glitter_gems", "", ""));
  player.Pick("Sunset");
  player.Wait(0.3f);
  player.Shot("make-up");
  player.Okay();

  player.WaitFor(Lips);
  player.Pick("Wine");
  player.Pick("Coral");
  // Sunset takes slots 1 and 2, so the lipstick lands in slot 3, where Frost had its glitter.
  // Coral replaces Wine in that slot instead of going into the fourth.
  EXPECT_THAT(Overlays(Model()), ElementsAre("eyeshadow_sunset", "eyeliner_classic", "lipstick_coral", "", ""));
  player.Shot("lips");
  player.Okay();
  player.Wait(0.5f);
  player.Shot("praise");

  player.WaitFor(Hair);
  // Two picks in a row again: the list of worn things below holds a single hair, so the first has
  // to come off when the second goes on.
  player.Pick("Bob");
  player.Pick("FlowerCurls");
  player.Shot("hair");
  player.Okay();

  // The time runs out, and the pick stays.
  player.WaitFor(Clothes);
  const double began = Clock::Now();
  player.Pick("FloralWrap");
  player.Wait(5);
  player.Shot("clothes");
  // The last seconds are counted aloud, and the end of the category is said in word and sound.
  player.WaitUntil("the last seconds", [&] { return player.Reads("TimeBar/Clock/Seconds") == "3"; });
  EXPECT_TRUE(player.Get<AudioSource>("TimeBar").IsPlaying());
  player.Wait(0.3f);
  player.Shot("last-seconds");
  // The sound must have stopped here for the check at the end of the countdown to mean anything,
  // since both sounds come from the same source on the TimeBar.
  EXPECT_FALSE(player.Get<AudioSource>("TimeBar").IsPlaying()) << "a knock, not a drone";
  player.WaitUntil("the time to run out", [] { return BattleCards().empty(); });
  // The bar loses 8 units a second, so 12.375 seconds are 99 units. That fits a bar which starts
  // at 100 and ends the category at 1.
  EXPECT_NEAR(Clock::Now() - began, 12.375, 0.05);
  EXPECT_TRUE(player.Get<AudioSource>("TimeBar").IsPlaying());
  player.Wait(0.4f);
  EXPECT_EQ(player.Reads("Praise"), "TIME'S UP!");
  player.Shot("time-up");

  // The countdown waits for a video, and only one that is watched opens the option.
  player.WaitFor(Props);
  player.Pick("SunHat");
  float timeLeft = player.TimeLeft();
  player.CloseVideo();
  // TimeLeft is in the bar's units, not in seconds. A tolerance of 0.3 is less than 0.04 seconds
  // of countdown, so time spent in the video would show up at once.
  EXPECT_NEAR(player.TimeLeft(), timeLeft, 0.3f);
  player.Wait(1);
  // One second after the video closes, 8 units must be gone: the countdown has to go on again, not
  // just stand still.
  EXPECT_NEAR(player.TimeLeft(), timeLeft - 8, 0.4f);
  EXPECT_FALSE(player.Sees("SunHat"));
  player.Pick("SunHat");
  timeLeft = player.TimeLeft();
  player.WatchVideo();
  EXPECT_NEAR(player.TimeLeft(), timeLeft, 0.3f);
  player.Wait(1);
  EXPECT_NEAR(player.TimeLeft(), timeLeft - 8, 0.4f);
  player.Shot("props");
  player.Okay();

  player.WaitUntil("the likes", [&] { return player.Sees("LikesScreen"); });
  player.Wait(1.2f);
  player.Shot("counting");
  const MiniGameChooseBattleStateHolder& holder = Battle().miniGameData;
  // One name for the hair, two for the clothes and one for the prop. Bob would be a fifth name if
  // it had stayed on, and the order does not matter.
  EXPECT_THAT(Worn(Model()), UnorderedElementsAre("Hair9", "Shirt4", "Pants4", "SunHat"));
  EXPECT_THAT(Worn(*holder.aiCharacter), UnorderedElementsAre("Hair6", "Shirt10", "Pants10", "HeartShades"));
  EXPECT_THAT(Overlays(*holder.aiCharacter),
              ElementsAre("eyeshadow_ocean", "eyeliner_snow", "glitter_gems", "lipstick_bubblegum", ""));
  EXPECT_EQ(Overlays(Model())[0], "eyeshadow_sunset");
  EXPECT_NEAR(Cover(holder.characterRenderTexture->Pixels()), 0.5f, 0.25f);
  EXPECT_NEAR(Cover(holder.aiRenderTexture->Pixels()), 0.5f, 0.25f);
  // Each portrait has to show its own model. Two equal pictures would pass both checks of the
  // filled share above.
  EXPECT_FALSE(holder.characterRenderTexture->Pixels() == holder.aiRenderTexture->Pixels());
  player.Wait(1);
  const std::string likes = player.Reads("LikesScreen/Player/Amount");
  // The player's likes lie 10 to 49 above a round 4600, so between 4610 and 4649, and the exact
  // number is left open. The opponent's 3150 is exact and well below, which makes this a win.
  EXPECT_THAT(std::stoi(likes) - 4600, testing::AllOf(testing::Ge(10), testing::Le(49)));
  EXPECT_EQ(player.Reads("LikesScreen/Opponent/Amount"), "3150");

  player.WaitUntil("the result", [&] { return player.Sees("BattleWon"); });
  player.Wait(2.4f);
  player.Shot("result");
  // The text read on the likes screen is kept and compared as it stands, so the result must show
  // the same number and not work out a new one.
  EXPECT_EQ(player.Reads("BattleWon/Player/Amount"), likes);
  EXPECT_EQ(player.Reads("BattleWon/Opponent/Name"), "Bella");
  EXPECT_TRUE(player.Sees("BattleWon/Player/Won"));
  EXPECT_FALSE(player.Sees("BattleWon/Opponent/Won"));
  // The result must keep the scenery of the battle just played. Looking it up by the battle
  // counter at this point would give the backdrop of the next one.
  EXPECT_EQ(player.Get<Image>("BattleWon/Scenery").sprite->Name(), "backdrop_beach") << "the counter has moved on";

  player.TapOn("BattleWon/Claim");
  player.CloseVideo();
  // A video closed early pays nothing and leaves Claim in place, so the second tap can still earn
  // the 1000 coins checked at the end.
  EXPECT_EQ(Coins(), 0);
  player.TapOn("BattleWon/Claim");
  player.WatchVideo();
  player.Wait(0.5f);
  player.Shot("coins");
  ExpectNextTreatment(player, 1);
  EXPECT_EQ(Coins(), 1000);
}

TEST(Playtest, BattleLost) {
  // With BattleRV set, the start screen offers VideoStart in place of StartBattle. The tall,
  // narrow screen also puts the layout to the test.
  Stylist player(1, {.flags = {{"BattleRV", true}}, .size = {540, 1260}});
  player.Wait(1);
  player.Shot("start");
  EXPECT_FALSE(player.Sees("StartBattle"));
  player.TapOn("VideoStart");
  player.WatchVideo();
  player.Wait(2.7f);
  player.Shot("opponent");

  // Nothing is picked in time.
  player.WaitFor(MakeUp);
  player.WaitFor(Lips);

  // Okay is let go in the very frame in which the time runs out.
  player.Pick("Coral");
  player.Wait(1);
  player.Press(*UiPointer::PressPoint(player.Find("GamePlayScreen/Okay")));
  // True in the last frame before the countdown ends. At 30 frames a second, for instance, a frame
  // costs 8 / 30, about 0.27 units, so this stops once less than 1.27 are left and the next frame
  // goes below 1.
  player.WaitUntil("the last moment", [&] { return player.TimeLeft() - 8 * player.FrameSeconds() < 1; });
  player.Release();
  player.Wait(3);
  // Okay and the countdown both end the category in that frame, and together they may move the
  // battle on by one step only. If each counted, Hair would have been passed over by now.
  ASSERT_EQ(Battle().stateName, ChooseBattleStateName(Hair));

  player.Pick("Braids");
  player.Okay();
  player.WaitFor(Clothes);
  player.Pick("Gingham");
  player.Wait(0.5f);
  player.Shot("clothes");
  player.Okay();
  player.WaitFor(Props);
  player.Pick("Moustache");
  // A card that is sliding away asks for no video.
  const Card& locked = player.CardOf("Headphones");
  player.Okay();
  player.Step(2);
  // Two frames after Okay the card is still on its way out. It must have no spot that can be
  // pressed, or a late tap would open a video for a category that is over.
  EXPECT_FALSE(UiPointer::PressPoint(locked.Owner()));

  player.WaitUntil("the result", [&] { return player.Sees("BattleLost"); });
  player.Wait(2.4f);
  player.Shot("result");
  // No make-up was picked, so the lipstick takes the first slot. In the won battle it sat in the
  // third, behind the eyeshadow and the eyeliner.
  EXPECT_THAT(Overlays(Model()), ElementsAre("lipstick_coral", "", "", "", ""));
  // Between 510 and 549 likes against the opponent's 3400: one lipstick, one hair, one set of
  // clothes and one prop do not come near a win.
  EXPECT_THAT(std::stoi(player.Reads("BattleLost/Player/Amount")) - 500,
              testing::AllOf(testing::Ge(10), testing::Le(49)));
  EXPECT_EQ(player.Reads("BattleLost/Opponent/Amount"), "3400");
  EXPECT_TRUE(player.Sees("BattleLost/Opponent/Won"));
  EXPECT_FALSE(player.Sees("BattleLost/Player/Won"));
  player.TapOn("BattleLost/NoThanks");
  ExpectNextTreatment(player, 2);
  EXPECT_EQ(Coins(), 100);
}

// The next bar slides in under a finger that was meant for the last one, and must not take its press.
TEST(Playtest, BattleBarTakesNoPressMeantForTheBarBefore) {
  Stylist player(0, {.frameRate = 30});
  player.TapOn("StartBattle");
  const auto anyPicked = [] {
    return std::ranges::any_of(BattleCards(), [](const Card* card) { return card->pressed->IsActive(); });
  };
  const auto cardUnder = [](Vec2 spot) {
    const SceneObject* hit = UiPointer::HitTest(spot);
    // The hit may be a picture or a label inside the card, so the test is whether it lies within
    // the card, not whether it is the card.
    return hit && std::ranges::any_of(BattleCards(), [&](const Card* card) { return hit->IsWithin(card->Owner()); });
  };

  // Held down on a card as the time runs out, and let go on the card of the next step.
  player.WaitFor(MakeUp);
  player.Wait(1);
  const Vec2 spot = *UiPointer::PressPoint(BattleCards().back()->Owner());
  player.WaitUntil("the last seconds", [&] { return player.TimeLeft() < 20; });
  player.Shot("running-out");
  // With 8 units left and the end at 1, there are 7 / 8 of a second to go. The finger goes down on
  // a make-up card and is still down when the lips arrive.
  player.WaitUntil("the last second", [&] { return player.TimeLeft() < 8; });
  player.Press(spot);
  player.WaitFor(Lips);
  player.WaitUntil("the lips to come", [&] { return cardUnder(spot); });
  player.Wait(1);
  player.Release();
  player.Wait(0.5f);
  EXPECT_FALSE(anyPicked());
  EXPECT_THAT(Overlays(Model()), ElementsAre("", "", "", "", ""));

  // A tap on its way as the next bar rises under it.
  player.WaitFor(Hair);
  const std::vector<std::string> worn = Worn(Model());
  // The finger is brought to the spot before the bar changes, so the tap can fall in the first
  // frame in which a card lies under it.
  player.MoveTo(spot);
  player.WaitFor(Clothes);
  player.WaitUntil("the clothes to come", [&] { return cardUnder(spot); });
  player.Tap(spot);
  player.Shot("clothes-come");
  player.Wait(0.5f);
  EXPECT_FALSE(anyPicked());
  EXPECT_EQ(Worn(Model()), worn);

  // Once it has settled, the bar takes taps as ever.
  player.Pick("FloralWrap");
  // Shows that the refusals above were a matter of timing. A bar that took no taps at all would
  // pass the earlier checks too.
  EXPECT_TRUE(anyPicked());
}

// On a slow machine each of the intro's waits ends a frame late. It must still settle on the opponent whom the result
// shows, and show her long enough to be read.
TEST(Playtest, BattleOpponentIsOneFromIntroToResult) {
  Stylist player(1, {.frameRate = 6});
  player.TapOn("StartBattle");
  player.WaitUntil("the opponent to be looked for", [&] { return player.Sees("Competitors"); });
  std::string shown;
  std::string avatar;
  double shownSince = 0;
  while (player.Sees("Competitors")) {
    // The clock is taken anew at each change of name, so after the loop shownSince is the moment
    // at which the last name appeared. The avatar is read in every frame and ends up as the last
    // one shown.
    if (const std::string& name = player.Reads("Competitors/Opponent/Name"); name != shown) {
      shown = name;
      shownSince = Clock::Now();
    }
    avatar = player.Get<Image>("Competitors/Opponent/Avatar").sprite->Name();
    player.Step();
  }
  EXPECT_EQ(shown, "Kiki");
  // Half a second is three frames at this rate, so the final name has to stay for longer than that
  // before the intro closes.
  EXPECT_GT(Clock::Now() - shownSince, 0.5);

  // Nothing is picked, and the time runs out in every step.
  const auto hasEnded = [&] { return player.Sees("BattleLost") || player.Sees("BattleWon"); };
  // Five categories of about 12.4 seconds each take some 62 seconds, so the wait is given a limit
  // of 90.
  player.WaitUntil("the result", hasEnded, 90);
  const std::string result = player.Sees("BattleLost") ? "BattleLost" : "BattleWon";
  player.Wait(2.4f);
  player.Shot("result");
  EXPECT_EQ(player.Reads(result + "/Opponent/Name"), shown);
  EXPECT_EQ(player.Get<Image>(result + "/Opponent/Avatar").sprite->Name(), avatar);
}

// She taps an option of each bar as soon as it has come to rest, and again if it shakes its head: no tap goes
// unanswered, and each bar takes one.
TEST(Playtest, BattleTakesATapOnEveryBar) {
  Stylist player(2);
  player.TapOn("StartBattle");
  const auto centre = [](const Card& card) {
    return card.Owner().RequireComponent<RectTransform>().ScreenRect().Center();
  };
  std::vector<std::string> tapped;
  int refused = 0;
  for (const auto& step : Battle().chooseBattleLevelData().miniGamesStateList) {
    player.WaitFor(step.stateType);
    std::vector<Card*> cards = BattleCards();
    std::erase_if(cards, [](const Card* card) { return !card->IsUnlocked(); });
    // The second of the cards that need no video. A bar with fewer than two free cards makes at()
    // throw.
    const Card& card = *cards.at(1);
    // Steps until the card's centre is the same in two frames running. The impossible start value
    // forces at least one step, so a card is not taken for settled unseen.
    for (Vec2 last(-1); centre(card) != last; player.Step()) last = centre(card);
    const std::string option = card.currentUpgrade->Name();
    for (int tap = 0; !card.pressed->IsActive(); ++tap) {
      ASSERT_LT(tap, 2) << option << " is refused again";
      player.Tap(centre(card));
      bool shook = false;
      // A tap has six frames to show its effect, either as a pick or as a shake, which is seen as
      // any turn of the card away from its resting rotation.
      for (int frame = 0; frame < 6 && !card.pressed->IsActive(); ++frame, player.Step()) {
        shook |= card.Owner().LocalRotation() != kNoRotation;
      }
      if (card.pressed->IsActive()) break;
      EXPECT_TRUE(shook) << option << " took no tap, and did not show it";
      if (tap == 0) player.Shot("refused-" + option);
      ++refused;
      player.Wait(0.5f);
    }
    tapped.push_back(option);
    player.Okay();
    // Her finger waits over the cards, so that her next tap comes as soon as the next bar has come to rest.
    player.MoveTo(centre(card), Player::kTopSpeed);
  }
  // Guards the test itself: if no tap ever came too early, the handling of refused taps would not
  // have been tried at all.
  EXPECT_GT(refused, 0) << "she never tapped before a bar took taps";
  std::vector<std::string> picks;
  for (const BattleOption& pick :
       Battle().chooseBattleLevelData().levelStartScreenData.playerData->characterChooseOption.GetUpgrades()) {
    picks.push_back(pick->Name());
  }
  // Each bar must have left its one option with the player, with none lost and none doubled. The
  // order is left open.
  EXPECT_THAT(picks, testing::UnorderedElementsAreArray(tapped));
  player.WaitUntil("the result", [&] { return player.Sees("BattleLost") || player.Sees("BattleWon"); });
  player.Wait(2.4f);
  player.Shot("result");
}

// The first process leaves in the middle of a battle, and the second must find itself back in it.
// Log lines are counted for each process alone, so Level Start 1 is expected once in both.
TEST(Playtest, BattleLeftByQuittingComesAgainAsTheSameMission) {
  InAnotherProcess([] {
    {
      Stylist player(0, {.frameRate = 30});
      player.TapOn("StartBattle");
      player.WaitFor(MakeUp);
      player.Pick("Sunset");
    }
    EXPECT_EQ(LogCount("Level Start 1"), 1);
    EXPECT_EQ(LogCount("Level end"), 0);
  });
  Beautician player({.player = WithBattles({.frameRate = 30})});
  player.WaitUntil("the battle", [] { return IsInBattle(); });
  PlayBattle(player);
  for (const char* report : {"Level Start 1", "Level end 1", "Level up 2"}) EXPECT_EQ(LogCount(report), 1) << report;
}

class BattleThemes : public testing::TestWithParam<int> {};

TEST_P(BattleThemes, EveryOptionShowsAndTheBestFreeOnesWin) {
  Stylist player(GetParam(), {.frameRate = 30});
  player.TapOn("StartBattle");
  for (const auto& step : Battle().chooseBattleLevelData().miniGamesStateList) {
    player.WaitFor(step.stateType);
    std::vector<Card*> cards = BattleCards();
    ASSERT_EQ(cards.size(), 4u);
    // The least liked first, so that the best free one is what she is left with.
    std::ranges::reverse(cards);
    // Locked cards go first and keep their order among themselves, as do the free ones. If B and D
    // are locked, A B C D is reversed to D C B A and then becomes D B C A, so the free A is picked
    // last and stays.
    std::ranges::stable_partition(cards, [](const Card* card) { return !card->IsUnlocked(); });
    for (Card* card : cards) {
      const auto before = std::pair(Worn(Model()), Overlays(Model()));
      // Asked before the tap, because a watched video unlocks the card and the answer would then
      // be different.
      const bool needsVideo = !card->IsUnlocked();
      player.TapOn(card->Owner());
      if (needsVideo) player.WatchVideo();
      const auto after = std::pair(Worn(Model()), Overlays(Model()));
      EXPECT_NE(after, before) << card->currentUpgrade->Name();
      // A hair, a shirt and trousers make three, and a prop makes four. One more would mean that
      // the option tried before is still on.
      EXPECT_EQ(after.first.size(), step.stateType == Props ? 4u : 3u) << card->currentUpgrade->Name();
      if (step.stateType == Props || card == cards.back()) player.Shot(card->currentUpgrade->Name());
    }
    player.Okay();
  }
  player.WaitUntil("the win", [&] { return player.CanPress("BattleWon/NoThanks"); });
  player.Wait(1);
  player.Shot("result");
}

// The upper end is left out, so the battles tried are 0 to 5.
INSTANTIATE_TEST_SUITE_P(Playtest, BattleThemes, testing::Range(0, 6));

TEST(Playtest, BattleGoesOnAfterRandomTaps) {
  Stylist player(
      2, {.publisher = [](LocalPublisherSettings& publisher) { publisher.interstitialReady = true; }, .frameRate = 30});
  player.TapOn("StartBattle");
  // Seventy taps over the full width, but only between 5 and 30 percent of the height. Whatever
  // they picked or opened, PlayBattle must still be able to bring the battle to its end.
  for (int taps = 0; taps < 70; ++taps) player.Tap(Player::At(Random::Value(), Random::Range(0.05f, 0.3f)));
  EXPECT_TRUE(PlayBattle(player));
  ExpectNextTreatment(player, 3);
  // The sum depends on how the battle went and how the coins were taken: a loss without a video
  // pays 100, a claim with a video 1000.
  EXPECT_THAT(Coins(), testing::AnyOf(100, 200, 500, 1000));
}

TEST(Playtest, BattlesComeAtTheirPlaces) {
  Beautician player({.player = WithBattles({.flags = {{"skip_client", true}}, .frameRate = 30})});
  player.TapToStart();
  player.PlayTreatment();
  PassEndScreens(player);

  // The first battle is played, from behind an open dialog, and all else is skipped.
  std::string cores = "T";
  while (cores.size() < 12) {
    LeaveStore(player);
    // A VIP level can come in between. It adds no letter to the record and must not move the main
    // counter either, which the next check would notice.
    if (VipLevelDataProvider::IsVipLevelPlaying) player.TapOn("SkipVip");
    const int main = Progression::Instance().MainProgression;
    // The record holds one letter for each core already behind the player. After TTTTB the main
    // counter must be 5, with 4 treatments and 1 battle.
    EXPECT_EQ(main, std::ssize(cores));
    EXPECT_EQ(ProgressionHelper::GameCoreProgression(), std::ranges::count(cores, 'T'));
    EXPECT_EQ(ProgressionHelper::MiniGameChooseBattleGameCoreProgression(), std::ranges::count(cores, 'B'));
    const bool hasBattled = cores.find('B') != cores.npos;
    cores += IsInBattle() ? 'B' : 'T';
    if (IsInBattle() && !hasBattled) {
      player.TapOn("BattleStart/OptionsButton");
      PlayBattle(player);
    } else {
      player.TapOn(IsInBattle() ? "SkipBattle" : "SkipClient");
    }
  }
  // Battles stand at places 4 and 10, counted from 0. Skipping a battle or a treatment has to move
  // the counters just as playing it does.
  EXPECT_EQ(cores, "TTTTBTTTTTBT");
}

}  // namespace
