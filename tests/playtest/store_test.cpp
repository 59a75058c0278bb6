/*
 * Plays the store as a player would: in after a level or through the salon's door or button,
 * buying with coins or videos, going from room to room and out again. The helpers build object
 * paths from a room's or card's name and compare what is on screen with what the records hold.
 * They expect the store to be open with the right room in view, so the order of calls matters.
 * What must outlast a restart is bought in another process and looked for again in this one.
 */
#include "tests/support/store.h"

#include "framework/ui/coins.h"
#include "game/levels/level_counters.h"
#include "game/levels/store_visits.h"
#include "game/store/rooms.h"
#include "game/store/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

using Saves = KZ_SavingSystem_SavingManager;

// Has to pay for one decor and one couch, since BuyWithCoins insists on a coin price, yet leave
// the couch asking for a video after at most two coin purchases.
constexpr int kSavings = 3000;
/// For a change of room, or for the coin counter to settle.
constexpr float kSettle = 1.5f;

// Reads the record, not the counter on screen, so that a purchase can be checked in both places.
int SavedCoins() { return Saves::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount; }

const std::string& TextAt(const Player& player, const std::string& path) { return player.Get<Text>(path).text; }

// Waits first, so it can be called right after a tap or swipe. A locked room can be visited too:
// it is centred and has its dot filled like an open one, but shows the lock and padlock and its
// decor cannot be pressed.
void ExpectRoom(Player& player, const std::string& name, bool open) {
  player.Wait(kSettle);
  EXPECT_EQ(TextAt(player, "RoomsBar/Label"), name);
  EXPECT_NEAR(Player::OnScreen(player.Find("Rooms/" + name).Position()).x, Player::At(0.5f, 0).x, 1) << name;
  EXPECT_TRUE(player.Sees(name + "Dot/Full"));
  EXPECT_EQ(player.CanPress(name + "Bar/Decor"), open) << name;
  EXPECT_EQ(player.Sees("RoomLocked"), !open) << name;
  EXPECT_EQ(player.Sees("RoomsBar/Padlock"), !open) << name;
}

void BuyWithCoins(Player& player, const std::string& card) {
  ASSERT_TRUE(player.Sees(card + "/ForCoins")) << card;
  // The price is read before the tap, because the card may show another one afterwards. With 3000
  // coins and a price of 500, both the record and the counter must come to 2500.
  const int left = SavedCoins() - std::stoi(TextAt(player, card + "/Amount"));
  player.TapOn(card);
  player.Wait(0.4f);
  player.Shot("bought");
  // The counter is compared exactly, so it needs time to settle after the purchase.
  player.Wait(3);
  EXPECT_EQ(SavedCoins(), left);
  EXPECT_EQ(TextAt(player, "CoinCounter/Amount"), std::to_string(left));
}

// The card must be asking for a video. Watching it to the end pays in full, so the saved coins
// stay as they were.
void BuyWithVideo(Player& player, const std::string& card) {
  ASSERT_TRUE(player.Sees(card + "/ForVideo")) << card;
  const int before = SavedCoins();
  player.TapOn(card);
  player.WatchVideo();
  player.Wait(0.1f);
  EXPECT_EQ(SavedCoins(), before);
}

/// Pays for each with coins for as long as they last.
void BuyAll(Player& player, const std::string& card) {
  // Three purchases fill an untouched card. The bound also ends the loop for a card that never
  // fills, which the check of FULL below then reports.
  for (int bought = 0; bought < 3 && !player.Sees(card + "/Full"); ++bought) {
    // Read before the tap, which may change what the card asks for.
    const bool byVideo = player.Sees(card + "/ForVideo");
    player.TapOn(card);
    if (byVideo) player.WatchVideo();
    player.Wait(0.1f);
  }
  EXPECT_EQ(TextAt(player, card + "/Amount"), "FULL");
}

// The salon as VisitAfterALevel leaves it: couch at its third model, decor at its first, walls and
// floor untouched. It is checked in the store, back in the salon and after a restart.
void ExpectPurchases(const Player& player) {
  EXPECT_TRUE(player.Sees("SalonCouch3"));
  EXPECT_TRUE(player.Sees("SalonDecor1"));
  EXPECT_FALSE(player.Sees("Salon/StartingCouch"));
  EXPECT_TRUE(player.Sees("Salon/StartingWallsAndFloor"));
}

// Takes the level from the game's own data, so the visit follows a change of that list. The list
// must have at least one entry.
int FirstListedLevel() {
  return ReadValue<int>(
      Assets::Yaml("data/Store/StoreOpenTutorialData.yaml").Find("levelsToOpenStoreAfter")->Items()[0]);
}

/// The door of the store, and the salon's pair of buttons, of which the start screen shows the one that leads in.
constexpr const char* kStoreDoor = "StoreScreen/StoreDoor";
constexpr const char* kSalonDoor = "StartScreen/StoreDoors/StoreDoor";

void VisitAfterALevel() {
  // Saved before the game is started, so that it starts with these coins.
  Saves::SaveData(KZ_Coinsystem_CoinSaveData{.coinAmount = kSavings});
  Beautician player({.level = FirstListedLevel()});
  player.WaitForClient();
  player.Wait(0.2f);
  EXPECT_TRUE(player.Sees("StoreButton/Coin"));
  player.Shot("start");
  player.TapToStart();
  player.PlayTreatment();
  PassEndScreens(player);
  ASSERT_TRUE(IsInStore());
  ExpectRoom(player, "Salon", true);
  player.Shot("first-visit");
  EXPECT_EQ(TextAt(player, "SalonBar/Couch/Level"), "LEVEL 1");

  BuyWithCoins(player, "SalonBar/Decor");
  // The label names the level on offer, not the one owned: one purchase moves it from LEVEL 1 to
  // LEVEL 2.
  EXPECT_EQ(TextAt(player, "SalonBar/Decor/Level"), "LEVEL 2");
  BuyWithCoins(player, "SalonBar/Couch");
  // Whether a second couch can be had for coins depends on what is left. If not, the card already
  // asks for the video that the next steps need.
  if (player.Sees("SalonBar/Couch/ForCoins")) BuyWithCoins(player, "SalonBar/Couch");

  // Kept as a copy to compare after the video is closed early, which must not count as a purchase.
  const std::string offered = TextAt(player, "SalonBar/Couch/Level");
  player.TapOn("SalonBar/Couch");
  player.CloseVideo();
  player.Wait(0.5f);
  EXPECT_EQ(TextAt(player, "SalonBar/Couch/Level"), offered);
  BuyWithVideo(player, "SalonBar/Couch");
  BuyAll(player, "SalonBar/Couch");
  player.Wait(2);
  player.Shot("full");
  // A tap on the full card must neither raise the level nor start a video.
  player.Tap(player.Get<RectTransform>("SalonBar/Couch").ScreenRect().Center());
  player.Wait(0.5f);
  // Saved levels count from 0, so the third couch is level 2.
  EXPECT_EQ(Saves::ReadData<UpgradeSaveData>().upgradeLevels.at("SalonCouch"), 2);
  EXPECT_FALSE(player.Sees("RewardedVideo"));
  ExpectPurchases(player);

  // The second tap comes while the camera is still on its way.
  player.TapOn("RightArrow");
  player.TapOn("RightArrow");
  player.Wait(0.3f);
  player.Shot("between-rooms");
  // The Spa is the Salon's right-hand neighbour, and both taps together must end there, properly
  // centred.
  ExpectRoom(player, "Spa", false);
  EXPECT_EQ(TextAt(player, "RoomLocked/Words"), "UNLOCK AT DAY 3");
  player.Shot("locked");
  player.Tap(Player::At(0.5f, 0.6f));
  ExpectRoom(player, "Spa", false);
  // A swipe to the right brings in the room on the left, here from the Spa back to the Salon.
  player.Swipe(Player::At(0.3f, 0.6f), Player::At(0.6f, 0.62f), 2);
  ExpectRoom(player, "Salon", true);
  player.TapOn("LeftArrow");
  ExpectRoom(player, "Lounge", false);
  player.Swipe(Player::At(0.7f, 0.6f), Player::At(0.4f, 0.6f), 2);
  player.Wait(0.2f);

  // The store's door leads out however the player came in.
  ASSERT_TRUE(IsInStore());
  player.TapOn(kStoreDoor);
  player.WaitUntil("the salon", [&] { return !IsInStore() && !player.Sees("StoreScreen"); });
  // The visit has used up this level's opening of the store, so the same level must not open it
  // again.
  EXPECT_FALSE(StoreOpenerAtLevel::Instance().ShouldOpenStore(FirstListedLevel()));
  player.TapToStart();
  EXPECT_EQ(ProgressionHelper::GameCoreProgression(), FirstListedLevel() + 1);
  ExpectPurchases(player);
}

TEST(Playtest, Store) {
  // Run in a process of its own, so that the game below knows the purchases only from the saves.
  InAnotherProcess(VisitAfterALevel);

  // With no coins and no videos ready, the decor has a level left to sell but no way to be paid
  // for, so its button must be disabled.
  Saves::SaveData(KZ_Coinsystem_CoinSaveData());
  const auto withoutVideos = [](LocalPublisherSettings& settings) { settings.rewardedReady = false; };
  Beautician player({.player = {.publisher = withoutVideos, .size = {540, 1260}}});
  player.WaitForClient();
  player.Wait(0.5f);
  player.Shot("salon-after-restart");
  ExpectPurchases(player);
  EXPECT_FALSE(player.Sees("StoreButton/Coin"));

  player.TapOn("StoreButton");
  player.Wait(kSettle);
  player.Shot("tall-without-videos");
  ExpectPurchases(player);
  EXPECT_EQ(TextAt(player, "SalonBar/Couch/Amount"), "FULL");
  EXPECT_EQ(TextAt(player, "SalonBar/Decor/Level"), "LEVEL 2");
  EXPECT_FALSE(player.Get<Button>("SalonBar/Decor").interactable);
  EXPECT_TRUE(LeaveStore(player));
  player.TapToStart();
}

TEST(Playtest, StoreRoomsOpenByDayAndCanBeFurnished) {
  constexpr int kLateLevel = 26;
  Beautician player({.level = kLateLevel});
  player.TapOn("StoreButton");
  // The order is that of the rooms from left to right, starting with the one the store opens on at
  // this level. The right arrow at the end of each round leads to the next.
  for (const std::string room : {"Lounge", "Salon", "Spa"}) {
    ExpectRoom(player, room, true);
    player.Shot(room + "-bare");
    for (const char* category : {"Couch", "Decor", "WallsAndFloor"}) {
      BuyAll(player, room + "Bar/" + category);
      EXPECT_TRUE(player.Sees(room + category + "3"));
    }
    player.Wait(2);
    player.Shot(room + "-furnished");
    player.TapOn("RightArrow");
  }
  LeaveStore(player);
  player.WaitForClient();
  player.Wait(1);
  player.Shot("salon");
}

void WaitForTheStore(Player& player) {
  // Being in the store is not enough: the door must also take a press, or a tap that follows could
  // be lost.
  player.WaitUntil("the store", [&] { return IsInStore() && player.CanPress(kStoreDoor); });
}

void WaitForTheSalon(Beautician& player) {
  player.WaitUntil("the salon", [&] { return !IsInStore() && player.CanPress(kSalonDoor); });
  player.WaitForClient();
}

TEST(Playtest, StoreByToggle) {
  Beautician player;
  player.WaitForClient();
  const int level = ProgressionHelper::GameCoreProgression();
  player.TapOn(kSalonDoor);
  for (const char* hidden :
       {"StartButtons", "StoreButton", "ShelfButton", "DaysBar", "CoinCounter", "StoreDoors/StoreDoor"}) {
    // Checked right after the tap, without a wait: the start screen's controls must go at once.
    EXPECT_FALSE(player.Sees(std::string("StartScreen/") + hidden)) << hidden;
  }
  WaitForTheStore(player);
  ExpectRoom(player, "Salon", true);
  player.Shot("in-the-store");

  player.TapOn(kStoreDoor);
  EXPECT_FALSE(player.Sees("Tray") || player.Sees("LeaveStore") || player.Sees("RoomsBar"));
  WaitForTheSalon(player);
  player.Wait(kSettle);
  player.Shot("back-in-the-salon");
  EXPECT_EQ(ProgressionHelper::GameCoreProgression(), level);
  EXPECT_TRUE(player.CanPress("StartButtons/TapToStart"));
  EXPECT_FALSE(player.Sees("StartScreen/StoreDoors/WayBack"));

  // Each way through a door goes where it leads, whichever ways the player came in and went out before.
  player.TapOn(kSalonDoor);
  WaitForTheStore(player);
  // The visits mix the ways in, door or button, with the ways out, door or LeaveStore. None may
  // play a level, so the progression is compared again at the end.
  EXPECT_TRUE(LeaveStore(player));
  WaitForTheSalon(player);
  player.TapOn(kSalonDoor);
  WaitForTheStore(player);
  EXPECT_TRUE(LeaveStore(player));
  WaitForTheSalon(player);
  player.TapOn("StartScreen/StoreButton");
  WaitForTheStore(player);
  player.TapOn(kStoreDoor);
  WaitForTheSalon(player);
  EXPECT_EQ(ProgressionHelper::GameCoreProgression(), level);
}

// A press on the store in any frame of Start's fade meets the fader's cover and the level plays, or else opens the
// store and the level never begins: never both, on a salon that is going away.
TEST(Playtest, StoreInStartsFade) {
  constexpr int kFadeFrames = 20;
  for (int frames = 0; frames <= kFadeFrames; ++frames) {
    // Each count of frames, 0 to 20, needs its own game: the check below relies on a log without
    // an earlier level start.
    InAFreshGame([&] {
      Beautician player;
      player.WaitForClient();
      // Found before Start is pressed, while the button can still be pressed.
      const std::optional<Vec2> store = UiPointer::PressPoint(player.Find("StartScreen/StoreButton"));
      ASSERT_TRUE(store);
      player.TapOn("StartButtons/TapToStart");
      player.Step(frames);
      // The other thumb, already over the store.
      Input::FeedPointerDown(*store);
      // One frame passes between down and up, so the game sees the press and the release
      // separately.
      player.Step();
      Input::FeedPointerUp(*store);
      player.Wait(kSettle);
      // Exactly one of the two must hold: a level begun inside the store fails, and so does a
      // press after which neither happened.
      EXPECT_NE(IsInStore(), LogCount("Level Start") == 1) << "the store pressed " << frames << " frames after Start";
    });
  }
}

}  // namespace
