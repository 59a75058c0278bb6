/*
 * Tests how the game chooses, loads and counts its levels: funnels and their flags, scene loads
 * that are replaced or fail, VIP levels, days and mission numbers. The fixture is itself a stage
 * with a small loader scene, whose funnels lead to tiny scenes that hold little more than named
 * objects. A test sends the events of a win, lets the load finish and compares the names of the
 * open objects. Progress, played VIP levels and mission numbers live in singletons and statics, so
 * a test sets them before the step that reads them.
 */
#include "framework/core/development_start.h"
#include "framework/core/game_manager.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "framework/services/ab_test.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/missions.h"
#include "game/levels/vip_levels.h"
#include "platform/publisher/local_publisher.h"
#include "tests/support/test.h"

using testing::HasSubstr;

namespace {

using Progression = KZ_ProgressionSystem_ProgressionManager;

/// A loader scene over funnels of empty scenes. With the flag "choose_mechanic" the second of them is played.
class LevelFlow : public testing::Test, public Stage {
 protected:
  // The publisher with its flags is put to use before the scene is loaded, so that whatever asks
  // for a flag while the loader scene starts finds it. ChooseBattleIndex 1 points at the second
  // funnel of the list, counted from 0.
  void Start(std::map<std::string, bool> flags = {}) {
    LocalPublisherSettings settings;
    settings.remoteFlags = std::move(flags);
    Publisher::Use(std::make_unique<LocalPublisher>(settings));
    Load(R"(
      - {name: Flags, components: {ABTestControl: {ChooseBattleIndex: 1, gld_changesIndex: 7}}}
      - {name: Funnels, components: {LevelFunnelManager: {levelFunnelsData: [test/funnels#Control, test/funnels#Mixed]}}}
      - {name: Game, components: {KZ_GameManagement_GameManager: {}}})");
  }

  /// The scenes of the bundle that are open once the load is over.
  std::string Settle() {
    // Half a second has to be enough for these tiny scenes; a load that hangs is caught by the
    // check of the loader.
    RunFor(0.5f);
    EXPECT_FALSE(Loader().IsLoading());
    std::string names;
    for (const SceneObject* object : Scene::AllObjects()) {
      // Leaves out the loader scene's own objects. The names come in the order of the scene's
      // objects, so a scene that stayed open stands before those loaded after it, and each name is
      // followed by a space.
      if (object->GetScene().Name().starts_with("test/")) names += object->name + " ";
    }
    return names;
  }

  std::string WinLevel() {
    // The progression is raised first, since the load that follows asks which level is now the
    // current one.
    KZ_Events_Progression_ProgressionEvent::Send();
    KZ_Events_Level_LoadCurrentProgressionEvent::Send();
    return Settle();
  }

  static KZ_SceneManagement_SceneLoader& Loader() { return KZ_SceneManagement_SceneLoader::Instance(); }
};

TEST_F(LevelFlow, TheTestedFunnelIsBothPlayedAndCredited) {
  Start({{"choose_mechanic", true}, {"gld_changes", true}});
  EXPECT_EQ(ABTestControl::Instance().GetABVersion(ABCheck::LevelFunnel), 0);
  // Until this call the funnel version is 0, although the flag is set; only afterwards does the
  // second funnel count, for playing and for credit alike.
  ABTestConfigUserHelper::UpdateConfigData();
  EXPECT_EQ(Settle(), "CoreA Room Hud One ");
  EXPECT_EQ(WinLevel(), "CoreB Hall Hud One ");
  EXPECT_EQ(WinLevel(), "CoreA Room Hud Two ");
  EXPECT_EQ(WinLevel(), "Room CoreA Hud One ");  // The room has stayed.
  // Three wins: the first and third in CoreA, the second in CoreB. The cores add up to the main
  // progression of 3, which is read back from the save store.
  EXPECT_EQ(Progression::GetProgressionForCore("test/CoreA", 0), 2);
  EXPECT_EQ(Progression::GetProgressionForCore("test/CoreB", 0), 1);
  EXPECT_EQ(KZ_DataControl_UserDataController::ReadData<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression,
            3);
}

// Both requests come before a frame has passed, so the second takes the place of the first, which
// must not even begin to load.
TEST_F(LevelFlow, OfTwoRequestsInAFrameOnlyTheSecondIsLoaded) {
  Start();
  Settle();
  Loader().LoadCore("test/Vip");
  Loader().LoadCore("test/CoreB");
  EXPECT_EQ(Settle(), "CoreB Hall Hud One ");
  EXPECT_EQ(LogCount("Loading scene test/Vip"), 0);
}

// An unlisted core leaves the game with the scenes of CoreA open, and a scene that cannot be built
// ends its own load. In both cases the loader must be free again, so that the next request works.
TEST_F(LevelFlow, AFaultInTheDataEndsOneLoadOnly) {
  Start();
  Settle();
  ExpectError("the core 'test/Hall' is not listed");
  Loader().LoadCore("test/Hall");
  EXPECT_EQ(Settle(), "CoreA Room Hud One ");
  ExpectError("scenes/test/Broken.yaml:1: unknown component type 'Nonsense'");
  Loader().LoadCore("test/Broken");
  Settle();
  Loader().LoadCore("test/CoreA");
  EXPECT_EQ(Settle(), "Room CoreA Hud One ");
}

TEST_F(LevelFlow, AVipComesOnceAndKeepsHerLevelWhileTheCounterRises) {
  Progression::Instance().SetMainProgression(5);
  Start();
  EXPECT_EQ(Settle(), "Vip Room Hud Two ");
  // Raises the counter of the VIP core in the middle of the level. The current progression must
  // stay at 0, the value the level began with.
  Progression::Instance().MakeProgressionForCore(kVipCore);
  EXPECT_EQ(ProgressionHelper::CurrentCoreProgression(), 0);

  // The main progression is still 5, the level at which she comes; only the note that she was
  // played there makes the reload open an ordinary level.
  VipLevelDataProvider::Instance().AddPlayedVipLevel(5);
  KZ_Events_Level_LoadCurrentProgressionEvent::Send();
  EXPECT_EQ(Settle(), "Room CoreA Hud One ");
  EXPECT_FALSE(VipLevelDataProvider::IsVipLevelPlaying);
}

TEST_F(LevelFlow, TheDevelopmentStartOpensAGivenLevel) {
  Start();
  KZ_GameManagement_GameStartInitializerInEditor::OnGameStarted("test/Two");
  EXPECT_EQ(Settle(), "CoreA Room Hud Two ");
}

// The rows fit days of 3, 5 and 4 levels, the last length repeating. Init takes the level counted
// from 0 and the questions take it counted from 1: level 7 is the eighth, fifth and last of day 2,
// and level 12 is the thirteenth, first of day 4.
TEST_F(LevelFlow, DaysRepeatTheirLastLengthAndAnswerForTheLevelBegun) {
  Start();
  DaysDataController& days = DaysDataController::Instance();
  for (const auto& [level, day, place, isEnd] : std::vector<std::tuple<int, int, int, bool>>{
           {0, 1, 1, false}, {2, 1, 3, true}, {7, 2, 5, true}, {12, 4, 1, false}, {15, 4, 4, true}}) {
    days.Init(level);
    EXPECT_EQ(days.GetDay(level + 1), day);
    EXPECT_EQ(days.GetTheIndexInsideTheDay(level + 1), place);
    EXPECT_EQ(days.IsEndOfTheDay(level + 1), isEnd);
  }
  // A table without days has no last length to repeat, and a day of no levels could never end, so
  // both are refused on loading.
  for (const char* table : {"{NumberOfLevelsInDay: []}", "{NumberOfLevelsInDay: [3, 0]}"}) {
    EXPECT_THAT(FailureOf([&] { Assets::FromField<DaysData>(DataNode::ParseYaml(table, "days")); }),
                HasSubstr("day table"));
  }
}

// Starting a level again before it is completed keeps the number, even across an Init in between.
// VIP missions count on their own: the VIP start gets number 1 and leaves the next regular mission
// at 2.
TEST_F(LevelFlow, AMissionKeepsItsNumberUntilItEnds) {
  SdkHelper::OnLevelStarted();
  SdkHelper::Init();
  SdkHelper::OnLevelStarted();
  EXPECT_EQ(SdkHelper::RegularMissionId(), 1);
  SdkHelper::OnLevelCompleted();
  VipLevelDataProvider::IsVipLevelPlaying = true;
  SdkHelper::OnLevelStarted();
  VipLevelDataProvider::IsVipLevelPlaying = false;
  SdkHelper::OnLevelStarted();
  EXPECT_EQ(SdkHelper::RegularMissionId(), 2);
  EXPECT_EQ(SdkHelper::AnalyticsData.vipMission.missionID, 1);
}

}  // namespace
