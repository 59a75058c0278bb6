/*
 * Tests the rules of the make-up battle: drawing competitors, comparing likes, stacking face
 * overlays, refusing faulty level tables and running the countdown. The first tests call the
 * classes directly on small data made in place or loaded from test tables. The countdown is timed
 * on a bare stage, and the last test plays a whole battle with a simulated stylist on a table
 * whose steps have no countdown. The two share one rule: some step times mean that no countdown
 * runs at all.
 */
#include "game/battle/battle.h"
#include "game/battle/battle_levels.h"
#include "game/battle/face_overlays.h"
#include "game/battle/scoring.h"
#include "game/battle/time_bar.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "tests/support/battle.h"
#include "tests/support/test.h"

namespace {

// Draw takes faces to avoid, but a list that holds nothing else still gives one of them, and only
// an empty list gives nothing.
TEST(Battle, TheShuffleFindsAFaceInEveryList) {
  const auto profile = [] { return std::make_shared<ChooseBattleCharacterData>(); };
  const Competitor player = profile(), opponent = profile(), last = profile(), other = profile();
  CompetitorScreenProfiles list;
  EXPECT_FALSE(list.Draw());
  // The list grows by one avoided face at a time, so lists of one, two and three faces are tried
  // with all of their faces to be avoided.
  for (const Competitor& avoided : {player, opponent, last}) {
    list.competitorProfiles.push_back(avoided);
    EXPECT_THAT(list.competitorProfiles, testing::Contains(list.Draw({player, opponent, last})));
  }
  list.competitorProfiles.push_back(other);
  // The draw is random, so it is repeated: with one face that is free, it must be that one each
  // time.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(list.Draw({player, opponent, last}), other);
}

// With 1099 against 1100 the player loses; one more like makes it even, and that is enough to win.
TEST(Battle, ATieIsThePlayers) {
  ChooseBattleCharacterData opponent, player;
  opponent.AddLikes(1100);
  player.AddLikes(1099);
  EXPECT_FALSE(PlayerWins(opponent, player));
  player.AddLikes(1);
  EXPECT_TRUE(PlayerWins(opponent, player));
}

// There are five slots, numbered from 1. A sixth overlay goes into slot 5 and replaces the texture
// there, and the log says so once.
TEST(Battle, OverlaysBeyondTheLastSlotShareIt) {
  const Stage stage;
  ChooseBattleFaceTextureDataProvider overlays;
  overlays.Init(std::make_shared<Material>("MakeUpShader"));
  for (int i = 0; i < 5; ++i) overlays.ReserveSlot({Texture::White()});
  const auto sixth = std::make_shared<Texture>(Bitmap(1, 1));
  EXPECT_EQ(overlays.ReserveSlot({sixth}).SlotNumber, 5);
  EXPECT_EQ(overlays.Material->GetTexture("_OverlayTexture5"), sixth);
  EXPECT_EQ(LogCount("Requested slot data 6 but max slot is 5"), 1);

  overlays.ClearAll();
  // Clearing the last slot when all are already empty must do no harm: the next overlay still gets
  // slot 1.
  overlays.ClearSlotFromLast();
  EXPECT_FALSE(overlays.Material->GetTexture("_OverlayTexture5"));
  EXPECT_EQ(overlays.ReserveSlot({sixth}).SlotNumber, 1);
}

TEST(Battle, ATableIsRefusedAtTheFaultyStep) {
  const Stage stage;
  for (const auto& [member, fault] :
       {std::pair<std::string, std::string>("NoButton",
                                            "bad_battles.yaml:8: the aiChoice of Hair in battle 1 is no button"),
        {"BackwardTime", "bad_battles.yaml:17: the mechanicTime of Props in battle 2 is below 0 seconds"}}) {
    // The message has to name the file, the line, the field, the step and the battle, since that
    // is what the writer of a table needs to find the fault.
    EXPECT_THAT(
        FailureOf([&] { Assets::Load<const MiniGameChooseBattleLevelDataHolder>("test/bad_battles#" + member); }),
        testing::HasSubstr(fault));
  }
  // Times of 0 and 101 are accepted and kept as written; they are the two values for which the
  // countdown test expects no countdown.
  const auto untimed = Assets::Load<const MiniGameChooseBattleLevelDataHolder>("test/untimed_battles");
  EXPECT_THAT(untimed->levelsData.at(0).miniGamesStateList,
              testing::ElementsAre(testing::Field(&ChooseBattleLevelStatesData::mechanicTime, 0),
                                   testing::Field(&ChooseBattleLevelStatesData::mechanicTime, 101)));
}

// The speed is a whole number, so the time that a table gives is not quite the time that a step lasts.
TEST(Battle, TheCountdownRunsOutAtItsWholeSpeedOrNever) {
  using TimeBar = MiniGameChooseBattleTimeBar;
  // The durations fit a speed of 100 divided by the step time, cut to a whole number, over a
  // course of 99. For 12 the speed is 8 and the step lasts 99 / 8 = 12.375 seconds; for 7 it is
  // 14. For 101 the speed comes out as 0, so the bar never moves.
  for (const auto& [stepTime, lasts] : {std::pair(12, 12.375f), {10, 9.9f}, {7, 99 / 14.0f}, {0, 0.0f}, {101, 0.0f}}) {
    Stage stage({}, 100);
    stage.Load(R"(
- name: Bar
  rect: {}
  components: {Image: {}, MiniGameChooseBattleTimeBar: {progress: Fill}}
  children: [{name: Fill, rect: {}, components: {Image: {}}}]
)");
    const auto& bar = stage.Get<TimeBar>("Bar");
    // The log also holds the lines of the earlier rounds, so the count is taken when the lambda is
    // made, before the bar is reset, and only the difference is returned.
    const auto ranOut = [before = LogCount("Time Bar Ran Out")] { return LogCount("Time Bar Ran Out") - before; };
    TimeBar::countingFactor = stepTime;
    TimeBar::OnResetProgressValue.Emit();
    // A bar without countdown is watched for 300 seconds instead. The two runs that follow enclose
    // the expected end by 0.02 seconds on either side.
    const float seconds = lasts > 0 ? lasts : 300;
    stage.RunFor(seconds - 0.02f);
    EXPECT_EQ(ranOut(), 0) << stepTime;
    stage.RunFor(0.04f);
    EXPECT_EQ(ranOut(), lasts > 0 ? 1 : 0) << stepTime;
    EXPECT_EQ(bar.SecondsLeft().has_value(), lasts > 0) << stepTime;
    stage.RunFor(5);
    EXPECT_LE(ranOut(), 1) << "once in each showing";
  }
}

// Without a countdown a step waits for the okay, however long she takes.
TEST(Battle, AStepWithoutCountdownEndsByTheOkayAfterAPick) {
  Stylist player(0, {.frameRate = 20}, "test/untimed_battles");
  player.TapOn("StartBattle");
  for (const auto& [step, option] :
       {std::pair(ChooseBattleStates::Lips, "Coral"), {ChooseBattleStates::Props, "SunHat"}}) {
    player.WaitFor(step);
    // A minute is far longer than the timed steps above last, so a countdown running by mistake
    // would have moved the battle on.
    player.Wait(60);
    EXPECT_EQ(Battle().stateName, ChooseBattleStateName(step));
    EXPECT_FALSE(player.Sees("TimeBar/Clock/Seconds")) << "no seconds to count";
    player.Pick(option);
    player.Okay();
  }
  player.WaitUntil("the likes", [&] { return player.Sees("LikesScreen"); });
  EXPECT_EQ(LogCount("Time Bar Ran Out"), 0);
}

}  // namespace
