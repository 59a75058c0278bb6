#include "game/eyelashes/eyelash.h"
#include "game/tools/curler.h"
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

}  // namespace
