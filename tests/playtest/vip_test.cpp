/*
 * Plays the visits of VIP clients, from the offer through the treatment and reward to the next
 * regular client. A visit is accepted by watching a video or passed up with the skip button, and
 * both must move the VIP counter on while the main progression stays put. The tests read the
 * wallet, the mission counters and the salon's water at each stage to see that nothing is paid or
 * counted twice. VipSkipped spreads its steps over several processes, since the offer has to come
 * back from the saves.
 */
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/ui/coins.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/missions.h"
#include "game/store/upgrade_manager.h"
#include "game/vip/environment_items.h"
#include "game/vip/vip_start_screen.h"
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/controls.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"
#include "tests/support/techniques.h"

namespace {

using testing::ElementsAre;

int MainProgression() { return KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression; }

KZ_Coinsystem_CoinManager& Wallet() { return KZ_Coinsystem_CoinManager::Instance(); }

/// The water's offset in each mesh of the salon; 0 in one that is dry.
std::vector<float> Tides() {
  // One entry for each item, in the manager's order, so a check also fixes how many meshes there
  // are.
  std::vector<float> tides;
  for (const Ref<EnvironmentItem>& item : EnvironmentItemsManager::Instance().environmentItems) {
    tides.push_back(item->GetVector("_VColorBlendOffset").y);
  }
  return tides;
}

// Starts the regular level as its last step, so call it at the end of a test. The VIP counter of 1
// means that the first VIP is done with, whether she was treated or skipped.
void ExpectRegularClient(Beautician& player, int mainProgression) {
  player.WaitUntil("a regular client", [&] { return player.Sees("StartScreen"); });
  EXPECT_EQ(KZ_SceneManagement_SceneLoader::Instance().CoreName(), kTreatmentCore);
  EXPECT_EQ(MainProgression(), mainProgression);
  EXPECT_EQ(ProgressionHelper::VipCoreProgression(), 1);
  EXPECT_THAT(Tides(), ElementsAre(0, 0, 0));
  player.TapToStart();
}

TEST(Playtest, Vip) {
  Beautician player({.vip = 0});
  // Read before the visit, to show at the end that it has not moved the main progression.
  const int level = MainProgression();
  player.WaitUntil("the salon", [] { return bool(VelmoraGameStateManager::Instance); });
  player.Wait(0.9f);
  player.Shot("tide-rises");
  // Held to the end of the test, so that the bubbles can still be examined once they are no longer
  // part of the salon.
  const Ref<ParticleSystem> bubbles = player.Get<ParticleSystem>("Bubbles");
  EXPECT_FALSE(bubbles->IsEmitting());
  player.WaitForClient();
  ASSERT_TRUE(player.IsVipWaiting());
  player.Wait(0.6f);
  player.Shot("arrival");
  EXPECT_TRUE(bubbles->IsEmitting());

  player.TapOn("MirelleOffer/Accept");
  player.CloseVideo();
  player.Wait(3);
  player.Shot("still-waiting");
  EXPECT_TRUE(player.IsVipWaiting());
  EXPECT_TRUE(VipLevelDataProvider::Instance().HasVipLevel());
  // The press pays its coins even though the video was closed early, but the client stays, her
  // level is still pending and the water remains.
  EXPECT_EQ(Wallet().coinsInCache, VipStartScreen::kCoinsPerPress);
  EXPECT_THAT(Tides(), ElementsAre(-0.6f, -0.6f, -0.6f));

  player.TapOn("MirelleOffer/Accept");
  player.WatchVideo();
  player.Tap(player.Finger());  // The button is still there, under the fade.
  EXPECT_FALSE(player.Sees("RewardedVideo"));
  // Two presses on the offer have paid. The third tap, made under the fade, must add nothing and
  // start no other video.
  EXPECT_EQ(Wallet().coinsInCache, 2 * VipStartScreen::kCoinsPerPress);
  EXPECT_FALSE(VipLevelDataProvider::Instance().HasVipLevel());

  player.PlayStep();
  player.PlayUntil(VelmoraStates::CurlingState);
  player.Wait(1.5f);
  player.Press(Player::At(0.5f, 0.35f));
  player.Hold(0.7f);
  player.Shot("twinkles");
  // A VIP gets twinkles of her own in place of the regular ones, so the regular system must be
  // empty at the same moment.
  EXPECT_GT(player.Get<ParticleSystem>("Curling/VipTwinkles").ParticleCount(), 0);
  EXPECT_EQ(player.Get<ParticleSystem>("Curling/Twinkles").ParticleCount(), 0);
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("reward");
  // Taken before the end screens, after which the whole amount must be in the total. The total
  // equals it only because the player began with no coins.
  const int earned = Wallet().coinsInCache;
  // The reward must be the sole end screen: a VIP visit completes no day.
  EXPECT_THAT(PassEndScreens(player), ElementsAre("reward"));
  EXPECT_EQ(Wallet().TotalCoins(), earned);
  EXPECT_EQ(LogCount("optionalMissionStarted"), LogCount("optionalLevelCompleted"));
  // Without this, the comparison above would also hold if neither event had been logged, as 0
  // equals 0.
  EXPECT_GT(LogCount("optionalLevelCompleted"), 0);
  // VIP and regular missions are counted apart: this visit takes the first to 1 and leaves the
  // second at 0.
  EXPECT_EQ(SdkHelper::AnalyticsData.vipMission.missionID, 1);
  EXPECT_EQ(SdkHelper::RegularMissionId(), 0);

  player.Wait(0.7f);
  player.Shot("leaving");
  EXPECT_FALSE(bubbles->IsEmitting());
  // The bubbles have been detached from their parent and emit no more, but those in the air may
  // finish. By the next client none may be left.
  EXPECT_FALSE(bubbles->Owner().Parent());
  player.WaitUntil("the next client", [&] { return player.Sees("StartScreen"); });
  player.Shot("next-client");
  EXPECT_EQ(bubbles->ParticleCount(), 0);
  ExpectRegularClient(player, level);
}

TEST(Playtest, VipSkipped) {
  // Ends with the offer unanswered, so that the next process has only the saves to bring her back
  // from.
  InAnotherProcess([] {
    Beautician player({.vip = 0});
    player.WaitForClient();
    EXPECT_TRUE(player.IsVipWaiting());
  });
  // Having quit at her offer, the player gets it again; without a video to watch, she can only pass.
  InAnotherProcess([] {
    const auto withoutVideos = [](LocalPublisherSettings& settings) { settings.rewardedReady = false; };
    // No VIP is asked for here: she must come from what the first process saved.
    Beautician player({.player = {.publisher = withoutVideos, .size = {540, 1260}}});
    const int level = MainProgression();
    player.WaitForClient();
    player.Wait(3);
    player.Shot("tall-without-videos");
    EXPECT_FALSE(player.Get<Button>("MirelleOffer/Accept").interactable);
    player.TapOn("SkipVip");
    ExpectRegularClient(player, level);
    // Passing her up pays nothing, unlike a press on the offer.
    EXPECT_EQ(Wallet().TotalCoins(), 0);
  });
  // On a third start the skipped client must not return.
  Beautician player;
  ExpectRegularClient(player, MainProgression());
}

/// In a salon that has been furnished meanwhile.
void PlayVip(int index, const std::string& name) {
  // Upgrade levels count from 0, so index 1 gives the first model of each piece and index 3 the
  // third. The index must be at least 1, and the record is saved before the game starts.
  KZ_SavingSystem_SavingManager::SaveData(UpgradeSaveData{
      .upgradeLevels = {{"SalonCouch", index - 1}, {"SalonDecor", index - 1}, {"SalonWallsAndFloor", index - 1}}});
  Beautician player({.vip = index});
  player.WaitForClient();
  player.Wait(2);
  player.Shot(name + "-offer");
  EXPECT_TRUE(player.CanPress(name + "Offer/Accept"));
  EXPECT_EQ(SdkHelper::VipOptionalLevelName, name);
  const LevelFunnelData& funnel = LevelFunnelManager::GetCurrentLevelFunnel();
  // The day must still be the one that the regular progression falls on, whichever VIP is
  // visiting.
  EXPECT_EQ(DaysDataController::Instance().dayIndex,
            funnel.daysData->PlaceOf(ProgressionHelper::GameCoreProgression()).day);

  player.TapToStart();
  player.PlayTreatment();
  player.Wait(2);
  player.Shot(name + "-reward");
  PassEndScreens(player);
  // Finishing a visit moves the counter to the next VIP: after index 3 it reads 4.
  EXPECT_EQ(ProgressionHelper::VipCoreProgression(), index + 1);
}

TEST(Playtest, VipZarvia) { PlayVip(1, "Zarvia"); }

// Her reward shows her as the photo caught her, long after the pose would have run out.
TEST(Playtest, VipPhotoKeepsHerPose) {
  constexpr int kWinkAndPeace = 4;
  constexpr float kLongerThanAPose = 10;
  Beautician player({.vip = 1});
  player.TapToStart();
  player.PlayUntil(VelmoraStates::EndLevelPose);
  player.Wait(1.5f);
  // Despite its name, the helper is used here on the bar of poses, to choose the one with a wink.
  PickLashes(player, "EndLevelPoseBar", kWinkAndPeace);
  player.Wait(1.5f);
  player.TapOn("Shutter");
  player.WaitUntil("the reward", [] { return Beautician::IsScreen(ScreenCode::LevelEndWin); });
  // Waits past the pose's own length, so that a face still running its animation would have opened
  // the eye again.
  player.Wait(kLongerThanAPose);
  player.Shot("photo");
  const SkinnedMeshRenderer& face = Beautician::Client().faceWithBlendShapes->SkinnedMeshRenderer();
  const auto shut = [&](std::string_view lid) { return face.BlendShapeWeight(face.BlendShapeIndex(lid)); };
  // A wink shuts one lid only: weights of 100 and 0 differ by 100, while two open or two shut eyes
  // differ by about 0. Either eye may be the one that winks.
  EXPECT_GT(std::abs(shut("BlinkLeft") - shut("BlinkRight")), 50) << "She winks";
}
TEST(Playtest, VipLumeena) { PlayVip(2, "Lumeena"); }
TEST(Playtest, VipTovarren) { PlayVip(3, "Tovarren"); }

}  // namespace
