/*
 * Alternates wild input with orderly play. Romp lets Burst fire whims for up to three seconds,
 * then has PlayOnUntil play properly for a while, and at last finishes the level. PlayFrame checks
 * wallet and saves whenever coins or levels have changed, during whims and orderly play alike.
 */
#include "tests/support/monkey.h"

#include "framework/core/progression.h"
#include "framework/ui/coins.h"
#include "game/levels/level_counters.h"
#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer.h"
#include "tests/support/campaign.h"
#include "tests/support/store.h"

namespace {

constexpr glm::ivec2 kWindowSizes[] = {{540, 960}, {360, 840}, {720, 1280}, {1280, 720}, {400, 760}};
constexpr float kLongestLevel = 900;  // Seconds, with all the interruptions.

}  // namespace

Monkey::Monkey(const SalonStart& start) : Beautician(start), whims_(start.player.seed) {}

void Monkey::Romp(float seconds) {
  const double end = Clock::Now() + seconds;
  double levelBegan = Clock::Now();
  for (int level = LevelsCompleted(); Clock::Now() < end && !testing::Test::HasFailure();) {
    Burst();
    // The product of two draws favours short pauses: 5 seconds on average, 20 at the most.
    const double nextBurst = Clock::Now() + Between(0, 1) * Between(0, 20);
    PlayOnUntil(*this, "time to pass", [=] { return Clock::Now() >= nextBurst; });
    // The old count is swapped for the new one, and a difference starts the clock for the next
    // level.
    if (std::exchange(level, LevelsCompleted()) != LevelsCompleted()) levelBegan = Clock::Now();
    // Leaves the rest to FinishLevel, which throws if orderly play cannot complete the level
    // either.
    if (Clock::Now() - levelBegan > kLongestLevel) break;
  }
  FinishLevel(*this);
}

void Monkey::Burst() {
  for (const double end = Clock::Now() + Between(0.2f, 3); Clock::Now() < end;) Whim();
  // A whim may leave the finger down, and orderly play should not begin in the middle of a drag.
  Release();
  // Whatever the last press set going has begun by then, so the ordinary player sees where she is.
  Wait(0.6f);
}

void Monkey::Whim() {
  // One draw is held against rising limits, so a branch's chance is the gap between two of them:
  // dragging has 0.85 - 0.5 = 35%.
  const float whim = Between(0, 1);
  if (whim < 0.15f) {
    Tap(SomeButton());
  } else if (whim < 0.3f) {
    // Faster than any finger, and even within one frame.
    Release();
    const Vec2 place = SomeButton();
    for (int presses = 2 + whims_() % 3; presses > 0; --presses) {
      // Three presses in four stay on the same button. The step of 0 to 2 frames after each lets
      // some fall within one frame.
      const Vec2 point = whims_() % 4 ? place : SomeButton();
      Input::FeedPointerDown(point);
      Input::FeedPointerUp(point);
      Step(whims_() % 3);
    }
    Step(8);
  } else if (whim < 0.5f) {
    Tap(Anywhere());
  } else if (whim < 0.85f) {
    // The finger stays down afterwards, so the next such whim carries on the same drag.
    if (!IsPressing()) Press(Anywhere());
    MoveTo(Anywhere(), Between(0.8f, kTopSpeed));
  } else if (whim < 0.9f) {
    // The focus goes while the finger may still be down. Release then brings the player's own
    // state up to date.
    Input::FeedFocusLost();
    Release();
  } else if (whim < 0.93f) {
    Screen::FitInto(kWindowSizes[whims_() % std::size(kWindowSizes)]);
  } else if (!TapIfThere("RewardedVideo/Close")) {
    Wait(Between(0, 0.5f));
  }
}

Vec2 Monkey::SomeButton() {
  std::vector<Vec2> points;
  for (const Button* button : Scene::FindComponents<Button>()) {
    // Turning clients away all the time would leave the treatments untried.
    if (button->Owner().name == "SkipClient" && whims_() % 8) continue;
    if (const auto point = UiPointer::PressPoint(button->Owner())) points.push_back(*point);
  }
  // The check for an empty list also keeps the remainder from dividing by zero.
  return points.empty() ? Anywhere() : points[whims_() % points.size()];
}

void Monkey::PlayFrame() {
  Beautician::PlayFrame();
  const auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  // Empty optionals equal no number, so the first frame always checks the saves and records the
  // values that later frames are compared with.
  if (LevelsCompleted() == levels_ && wallet.TotalCoins() == coins_) return;
  CheckSaves();
  if (levels_) {
    EXPECT_THAT(LevelsCompleted() - *levels_, testing::AnyOf(0, 1));
    EXPECT_TRUE(wallet.TotalCoins() >= *coins_ || IsInStore()) << "Coins went outside the store";
  }
  levels_ = LevelsCompleted();
  coins_ = wallet.TotalCoins();
}

void Monkey::CheckSaves() {
  const auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  EXPECT_GE(wallet.TotalCoins(), 0);
  // The cache, too, once the level that earned it is won.
  EXPECT_THAT(KZ_SavingSystem_SavingManager::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount,
              testing::AnyOf(wallet.TotalCoins(), wallet.TotalCoins() + wallet.coinsInCache));
  EXPECT_EQ(KZ_SavingSystem_SavingManager::ReadData<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression,
            LevelsCompleted());
  // The levels of the two cores must add up to the main count.
  EXPECT_EQ(ProgressionHelper::GameCoreProgression() + ProgressionHelper::MiniGameChooseBattleGameCoreProgression(),
            LevelsCompleted());
}
