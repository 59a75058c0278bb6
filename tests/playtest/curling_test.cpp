#include "framework/ui/guide_ui.h"
#include "game/eyelashes/eyelash.h"
#include "game/screens/tool_progress_bar.h"
#include "game/tools/curler.h"
#include "game/tools/tool_hints.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/beautician.h"

namespace {

float Curl(EyeSide eye) { return Beautician::Lash(eye).SkinnedMeshRenderer().BlendShapeWeight(Eyelash::kCurlerShape); }

TEST(Playtest, Curling) {
  Beautician player({.firstLevelWith = VelmoraStates::CurlingState});
  for (const EyeSide eye : {EyeSide::Left, EyeSide::Right}) {
    player.PlayUntil(VelmoraStates::CurlingState, eye);
    player.Wait(1);
    player.Shot("before");
    EXPECT_EQ(Curl(eye), 0);

    // Letting go keeps what has been done.
    player.Grab(*Treatment().ToolLashCurler);
    player.Hold(2.6f);
    player.Shot("during");
    player.Release();
    player.Wait(1);
    EXPECT_NEAR(Curl(eye), 50, 2);

    EXPECT_NEAR(player.PlayStep(), 2.7f, 0.3f);
    EXPECT_EQ(Curl(eye), 100);
    player.Wait(0.9f);
    player.Shot("after");
    EXPECT_FALSE(player.Sees("Curler"));
  }
}

// A squeeze kept up across the end of a step belongs to that step. The curler that comes to the other eye neither curls
// nor follows that finger, and its hand comes back once the finger is lifted; the last step's praise plays out.
TEST(Playtest, CurlingSqueezeKeptAcrossEyes) {
  Beautician player;
  UseLevels("test/lash_levels#Curls");
  player.PlayUntil(VelmoraStates::CurlingState, EyeSide::Left);
  Tool_LashCurler& curler = *Treatment().ToolLashCurler;
  player.Wait(1);
  player.Grab(curler);
  player.Hold(8);
  ASSERT_TRUE(player.StepEnded());
  player.Wait(0.6f);
  EXPECT_TRUE(player.Sees("Praise"));

  player.WaitUntil("the curler at the other eye",
                   [&] { return curler.IsActivated && Beautician::Eye() == EyeSide::Right; });
  const Vec3 arrived = curler.Owner().Position();
  player.MoveTo(player.Finger() + Player::At(0.06f, 0.03f));
  player.Wait(2);
  player.Shot("kept");
  EXPECT_EQ(Curl(EyeSide::Right), 0);
  EXPECT_EQ(curler.Owner().Position(), arrived);

  player.Release();
  player.Wait(0.6f);
  EXPECT_EQ(KZ_Guide_GuideWithTypeUI::Instance().HandTarget(), &curler.Owner());
  player.Shot("hand");
  player.Grab(curler);
  player.Wait(1.2f);
  EXPECT_GT(Curl(EyeSide::Right), 10);
}

// The bar is full only when the squeeze that finishes has come: a hold let go near the end leaves it short of full,
// and the hand asks for one more.
TEST(Playtest, CurlingBarShortOfFullUntilDone) {
  Beautician player({.firstLevelWith = VelmoraStates::CurlingState});
  player.PlayUntil(VelmoraStates::CurlingState, EyeSide::Left);
  Tool_LashCurler& curler = *Treatment().ToolLashCurler;
  player.Wait(1);
  player.Grab(curler);
  player.WaitUntil(
      "nearly curled", [] { return Curl(EyeSide::Left) == 100; }, 8);
  player.Release();
  player.Wait(1);
  player.Shot("waiting");
  ASSERT_FALSE(player.StepEnded());
  EXPECT_LE(ToolProgressBar::CurrentProgress, ToolProgress::kMostUnfinished + 0.001f);
  EXPECT_EQ(KZ_Guide_GuideWithTypeUI::Instance().HandTarget(), &curler.Owner());
  player.Grab(curler);
  player.Hold(1);
  EXPECT_TRUE(player.StepEnded());
}

}  // namespace
