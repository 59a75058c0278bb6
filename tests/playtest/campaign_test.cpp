/*
 * Plays the campaign from empty saves through every level of the funnel until the first level
 * comes round again, once at full length and then under other flags. While it runs, a NameChecker
 * listens to the game's events and fails the test on any id or camera name that has no match.
 * PlayThrough goes from treatment to treatment and compares the saved counters with its own count.
 */
#include "tests/support/campaign.h"

#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "framework/services/cameras.h"
#include "framework/ui/element.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/vip_levels.h"
#include "game/screens/end_level_screen.h"
#include "platform/base/clock.h"

namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

/// The game passes over an id or a camera name that nothing answers to. This does not.
class NameChecker : public Component {
  void OnCreate() override {
    KZ_Events_ShowUIItemEvent::Subscribe(this, &NameChecker::CheckElement);
    KZ_Events_Camera_CameraChangeEvent::ByNameAndTime::Subscribe(this, &NameChecker::CheckCamera);
  }
  void CheckElement(const std::string& id) {
    // Hidden elements are included, because an element that is about to be shown may well be
    // inactive at this moment.
    const auto elements = Scene::FindComponents<KZ_UISystem_UIElement>(Inactive::Include);
    EXPECT_GT(std::ranges::count(elements, id, &KZ_UISystem_UIElement::GetID), 0) << id;
  }
  void CheckCamera(const std::string& name, float) {
    const auto cameras = Scene::FindComponents<KZ_CameraSystem_CameraController>();
    // Exactly one camera has to carry the name, whereas an element's id may be shared by several.
    EXPECT_EQ(std::ranges::count(cameras, name, &KZ_CameraSystem_CameraController::CameraCode), 1) << name;
  }
};

/// From empty saves through every level, and into the first again.
void PlayThrough(const PlayerStart& start, bool takePictures) {
  Beautician player({.player = start});
  player.Find("EventBus").AddComponent<NameChecker>();
  player.WaitForClient();
  const LevelFunnelData& funnel = LevelFunnelManager::GetCurrentLevelFunnel();
  // A copy, since the current level has changed by the time the two are compared at the end.
  const TreatmentLevel first = VelmoraGameStateManager::Instance->CurrentLevel();
  const int treatments = std::ssize(funnel.levelDataHolder->levelsData);

  for (int done = 0; done < treatments;) {
    PlayOnUntil(player, "a treatment", [] { return Beautician::CurrentStep(); });
    const bool isVip = VipLevelDataProvider::IsVipLevelPlaying;
    // Only an ordinary level raises done, so VIP levels do not bring the loop closer to its end.
    const std::string level = isVip ? "vip" : fmt::format("level-{}", ++done);
    SCOPED_TRACE(level);
    // In the third ordinary level done is already 3 while the game has completed 2. In a VIP level
    // that follows it, both are 3.
    EXPECT_EQ(ProgressionHelper::GameCoreProgression(), isVip ? done : done - 1);
    const double began = Clock::Now();
    player.PlayTreatment();
    // Every wanted look is open by the day on which it is asked for.
    EXPECT_EQ(EndLevelScreenController::numberOfStars, 3);
    if (!takePictures) continue;
    // The first ordinary level is let off the limits of 55 to 180 seconds.
    if (done > 1) {
      EXPECT_THAT(Clock::Now() - began, AllOf(Ge(55), Le(180)));
    }
    player.Wait(2.5f);
    player.Shot(level);
  }

  PlayOnUntil(player, "the first level again", [] { return Beautician::CurrentStep(); });
  EXPECT_EQ(Beautician::CurrentStep()->GetStateEnum(), first.miniGamesStateList.front().stateType);
  // The levels completed must make up whole rounds of the progression, with nothing left over.
  EXPECT_EQ(LevelsCompleted() % std::ssize(funnel.mainScenesData->progressionDatas), 0);
  EXPECT_EQ(ProgressionHelper::VipCoreProgression(), std::ssize(funnel.vipLevelPlayTimeDataHolder->vipLevelsData));
}

TEST(Playtest, Campaign) { PlayThrough({}, true); }

TEST(Playtest, CampaignVariants) {
  const std::map<std::string, bool> variants[] = {
      {{"choose_mechanic", false}, {"two_eyes", false}},
      {{"choose_mechanic", false}, {"gld_changes", true}, {"skip_client", false}},
  };
  for (const auto& flags : variants) {
    // Each set of flags gets a game of its own, so no progress carries over from the one before.
    InAFreshGame([&] { PlayThrough({.flags = flags, .frameRate = 30}, false); });
  }
}

}  // namespace
