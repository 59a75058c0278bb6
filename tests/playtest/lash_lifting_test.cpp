/*
 * Plays the lash lifting step from the glue to the peeled pad, and judges it by the blend shape
 * weights of the lashes, the progress of the shapes morpher and the progress bar. The full run
 * treats both eyes in one game and reads the weights between the stages, so its checks hold only
 * in the order in which the tools come. The other two tests take their levels from a test list,
 * and cover glue that stops just short of enough and a second eye that is skipped.
 */
#include "game/treatment/lash_lifting.h"

#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/shapes_morpher.h"
#include "game/screens/tool_progress_bar.h"
#include "game/tools/lifting_brush.h"
#include "game/tools/lifting_glue.h"
#include "game/tools/lifting_pad.h"
#include "game/tools/tool_hints.h"
#include "platform/base/clock.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/beautician.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Each names five shapes, one for each group of lashes from the inner corner out.
constexpr const char* kLaidBack = "Lift";
constexpr const char* kLifted = "Lifted";

// The weights come in the order of the number at the end of the shape's name: "Lift" looks up
// "Lift0" to "Lift4", so element 2 is the middle group.
std::vector<float> Groups(EyeSide eye, const char* shape) {
  const SkinnedMeshRenderer& lashes = Beautician::Lash(eye).SkinnedMeshRenderer();
  std::vector<float> weights;
  for (int i = 0; i < 5; ++i)
    weights.push_back(lashes.BlendShapeWeight(lashes.BlendShapeIndex(shape + std::to_string(i))));
  return weights;
}

TEST(Playtest, LashLifting) {
  Beautician player({.firstLevelWith = VelmoraStates::LashLifting});
  for (const EyeSide eye : {EyeSide::Left, EyeSide::Right}) {
    player.PlayUntil(VelmoraStates::LashLifting, eye);
    LashLiftStateHolder& lifting = *Treatment().lashLiftStateHolder;
    const double began = Clock::Now();
    EXPECT_THAT(Groups(eye, kLifted), Each(0));
    player.Wait(1.6f);
    player.Shot("glue");
    player.WaitUntil("the spreader", [&] { return lifting.glueSpreaderTool->IsActivated; });
    player.Wait(0.5f);
    player.Shot("before");
    // The spreader has been active for half a second without a stroke, so progress may come from
    // spreading only, not from time.
    EXPECT_EQ(lifting.Eye().shapesMorpher->Progress, 0);

    player.WorkUntil([&] { return lifting.Eye().shapesMorpher->Progress > 0.6f; });
    player.Shot("spreading");
    player.WorkUntil([&] {
      return lifting.toolLashLiftingBrush->MovementMechanic().brushedEyelashCount == 2 &&
             lifting.toolLashLiftingBrush->Owner().IsActive();
    });
    player.Wait(0.7f);
    player.Shot("brushing");
    EXPECT_THAT(Groups(eye, kLaidBack), ElementsAre(100, 100, 0, 0, 0));
    // The group rises with the stroke, and the brush keeps up as it rolls.
    const ToolLashLiftingBrush& brush = *lifting.toolLashLiftingBrush;
    // Two groups are done, so this stroke works on the third. It is caught half way: any weight
    // from 45 to 85 passes.
    player.Sweep(brush, {{0.0415f, -0.003f}}, 0.2f);
    player.Hold(0.2f);
    player.Shot("rolling");
    EXPECT_NEAR(Groups(eye, kLaidBack)[2], 65, 20);
    EXPECT_LT(glm::distance(brush.toolAnimationByProgressControlledTransform->Position(), brush.Owner().Position()),
              0.001f);

    player.WorkUntil([&] { return lifting.siliconRemoverHand->IsActivated; });
    player.Shot("pad");
    EXPECT_THAT(Groups(eye, kLaidBack), Each(100));
    player.Grab(*lifting.siliconRemoverHand);
    // Outward turns the same pull towards the outer side of whichever eye is being treated.
    player.MoveTo(player.Finger() + Player::At(0.25f, 0) * Outward(eye));
    player.Shot("peeling");
    player.PlayStep();
    player.Wait(0.5f);
    player.Shot("after");
    EXPECT_THAT(Groups(eye, kLaidBack), Each(0));
    EXPECT_THAT(Groups(eye, kLifted), Each(100));
    // The limit is for one eye, since `began` is set anew in each pass, and it includes the 3.5
    // seconds that the test itself waits and holds.
    EXPECT_LT(Clock::Now() - began, 28);
  }
  player.Wait(1.5f);
  EXPECT_FALSE(player.Sees("LashLifting"));
}

// Glue spread to just short of enough leaves the bar short of full: a full bar means that the pad comes.
TEST(Playtest, LashLiftingBarShortOfFullWhileSpreading) {
  Beautician player;
  UseLevels("test/lash_levels#Lift");
  player.PlayUntil(VelmoraStates::LashLifting);
  LashLiftStateHolder& lifting = *Treatment().lashLiftStateHolder;
  ToolBase& spreader = *lifting.glueSpreaderTool;
  // A reference, so that the loop and the lambda below see the progress as it grows.
  const float& progress = lifting.Eye().shapesMorpher->Progress;
  player.WaitUntil("the spreader", [&] { return spreader.IsActivated; });
  const float nearlyEnough = VelmoraLashLiftingState::kSpreadEnough - 0.01f;
  // To and fro along the lid, slowly, as the spreading technique does; it stops as soon as there is nearly enough.
  for (int turn = 0; progress < nearlyEnough && turn < 200; ++turn) {
    // Swings between 0.021 and 0.061 around the middle at 0.041, where turn 0 starts.
    const float along = 0.041f + 0.02f * std::sin(turn * 0.6f);
    player.Grab(spreader);
    // The condition ends a stroke midway. A whole stroke could overshoot the window of 0.01 that
    // the two asserts below allow.
    player.Steer(spreader.Owner(), {Outward(EyeSide::Left) * along, 0, spreader.Owner().Position().z}, 0.3f,
                 Player::kStrokeSpeed / 4, [&] { return progress >= nearlyEnough; });
  }
  player.Release();
  player.Wait(1);
  player.Shot("nearly");
  ASSERT_GE(progress, nearlyEnough);
  ASSERT_LE(progress, VelmoraLashLiftingState::kSpreadEnough);
  EXPECT_TRUE(spreader.IsActivated);
  EXPECT_LE(ToolProgressBar::CurrentProgress, ToolProgress::kMostUnfinished + 0.001f);
}

TEST(Playtest, LashLiftingSkipped) {
  Beautician player({.player = {.frameRate = 20}});
  UseLevels("test/lash_levels#Lift");
  player.PlayUntil(VelmoraStates::LashLifting, EyeSide::Right);
  player.TapOn("SkipSecondEye");
  player.Wait(4);
  // The right eye was skipped without a stroke, and must still end with the full lift.
  EXPECT_THAT(Groups(EyeSide::Right, kLifted), Each(100));
  EXPECT_FALSE(player.Sees("LashLifting"));
}

}  // namespace
