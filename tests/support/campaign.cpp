/*
 * Plays the game by looking at the screen: PlayOn takes one small action for what it sees, and
 * PlayOnUntil repeats it until a condition holds or kPatience runs out. FinishLevel waits in this
 * way for the count of completed levels to rise.
 */
#include "tests/support/campaign.h"

#include "framework/core/progression.h"
#include "platform/base/clock.h"
#include "platform/publisher/publisher.h"
#include "tests/support/battle.h"
#include "tests/support/techniques.h"

namespace {

constexpr float kPatience = 600;  // Seconds for a level, with a VIP before it.

/// What covers something comes before it.
constexpr const char* kWaysOn[] = {"RateUs/Decline",       "OptionsPanel/Close",    "ToolShelf/Back",     "LeaveStore",
                                   "LevelReward/NoThanks", "UnlockScreen/Continue", "DayReward/NoThanks", "TapToStart"};

}  // namespace

int LevelsCompleted() { return KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression; }

void PlayOn(Beautician& player) {
  if (player.Sees("RewardedVideo") || player.Sees("Interstitial")) return player.Wait(0.25f);
  if (Beautician::CurrentStep()) return player.Work();
  if (PlayBattle(player)) return;
  player.Release();
  // The first button that can be tapped ends the search, so the VIP offer gets its answer just
  // when no other way on is there.
  if (std::ranges::none_of(kWaysOn, [&](const char* button) { return player.TapIfThere(button); })) {
    player.TapIfThere(Publisher::Current().IsRewardedReady() ? "VipStartScreen/Accept" : "SkipVip");
  }
  player.Wait(0.25f);
}

void PlayOnUntil(Beautician& player, const std::string& what, const Player::Condition& done) {
  // The condition is tested before the first action, so nothing is played when it already holds.
  // The loop counts on GiveUp to throw.
  for (const double end = Clock::Now() + kPatience; !done(); PlayOn(player)) {
    if (Clock::Now() > end) player.GiveUp(what, kPatience);
  }
}

void FinishLevel(Beautician& player) {
  const int before = LevelsCompleted();
  PlayOnUntil(player, "the end of the level", [=] { return LevelsCompleted() > before; });
}
