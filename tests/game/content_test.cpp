#include "tests/support/content.h"
#include "framework/services/feedback.h"
#include "game/levels/level_funnel.h"
#include "game/levels/unlocks.h"
#include "tests/support/beautician.h"

namespace {

using enum VelmoraStates;

TEST(Content, EveryFunnelHangsTogether) {
  Beautician player;
  player.WaitForClient();
  ExpectEveryFunnelHangsTogether(player);
}

TEST(Content, WhatASaveHoldsKeepsItsMeaning) {
  // A save holds only how many treatment levels were played. An unlock moved to a later level is announced again to a
  // player who had it, and its step leaves her levels until she gets there.
  const std::map<VelmoraStates, int> kUnlockedAfter = {{CleaningState, 0}, {EndLevelPose, 7}, {EyeChangeState, 10}};
  Beautician player;
  player.WaitForClient();
  for (const auto& funnel : LevelFunnelManager::Instance().levelFunnelsData) {
    std::map<VelmoraStates, int> unlocked;
    for (const auto& single : funnel->unlocksWithoutLoadingData->unlocksData) {
      if (single.unlockLevel >= 0) unlocked.emplace(single.unlockScreenData.velmoraStates, single.unlockLevel);
    }
    EXPECT_EQ(unlocked, kUnlockedAfter) << funnel->ResourcePath();
  }
}

TEST(Content, EveryEffectThatIsAskedForExists) {
  Beautician player;
  player.WaitForClient();
  std::set<std::string> effects;
  for (const auto* effect : Scene::FindComponents<KZ_FeedbackSystem_FeedbackBase>()) effects.insert(effect->feedbackId);
  EXPECT_THAT(effects, testing::IsSupersetOf(
                           {"heart", "goodEmoji", "badEmoji", "confettiBig", "sparkle", "noAds", "textCanvas"}));
}

}  // namespace
