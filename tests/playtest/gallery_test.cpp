/*
 * Takes a portrait of each of ten clients in the closing pose, then plays one level and measures
 * how far the lashes stray from the lids. The measuring hangs on PlayFrame, so the waits and steps
 * of the test feed it without further calls once isWatching is set.
 */
#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "tests/support/campaign.h"
#include "tests/support/techniques.h"

namespace {

/// Checks in every frame that the lashes are on the lids.
class LashWatcher : public Beautician {
 public:
  using Beautician::Beautician;

  bool isWatching = false;
  float farthest = 0;

 private:
  // The base class plays the frame first, so the bones are compared where that frame left them.
  // The largest gap of both eyes is kept, and one bad frame is enough to fail the test at its end.
  void PlayFrame() override {
    Beautician::PlayFrame();
    if (!isWatching) return;
    for (const EyeSide eye : {EyeSide::Left, EyeSide::Right}) {
      const auto& lid = Client().GetEyeData(eye).NaturalEyelashBones;
      for (size_t i = 0; i < lid.size(); ++i) {
        farthest = std::max(farthest, glm::distance(lid[i]->Position(), Lash(eye).Bones.at(i)->Position()));
      }
    }
  }
};

TEST(Playtest, ClientGallery) {
  for (const char* client :
       {"Amelia", "Mei", "Chloe", "Imani", "Pixie", "Astrid", "Rosie", "Priya", "Valentina", "Zuri"}) {
    // A process for each client keeps the state of one game out of the next.
    InAnotherProcess([=] {
      Beautician player({.player = {.scene = std::string("clients/") + client, .frameRate = 20}});
      UseLevels("test/lash_levels#Portrait");
      player.PlayUntil(VelmoraStates::EndLevelPose);
      player.Wait(1.5f);
      player.Shot(client);
    });
  }

  LashWatcher player({.level = 24, .player = {.frameRate = 30}});
  UseLevels("test/lash_levels#Sitting");
  player.PlayUntil(VelmoraStates::OneByOneState);
  player.isWatching = true;
  player.Wait(1);
  player.Shot("closed-eye");
  player.PlayUntil(VelmoraStates::CurlingState);
  player.Wait(0.3f);
  player.Shot("open-eye");
  player.PlayUntil(VelmoraStates::EndLevelPose);
  for (int pose = 0; pose < 7; ++pose) {
    PickLashes(player, "EndLevelPoseBar", pose);
    player.Wait(3);  // Long enough for the video of one that is locked.
    player.Shot(fmt::format("pose-{}", pose));
  }
  player.Wait(8);  // Every blink of the clip.
  EXPECT_LT(player.farthest, 0.0002f);
}

}  // namespace
