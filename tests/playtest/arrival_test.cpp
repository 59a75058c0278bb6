#include "framework/core/scene_loader.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "platform/base/clock.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

Vec3 Head() { return Beautician::Client().HeadBone().Position(); }

float LidHeight() { return Beautician::Client().leftEyeData.NaturalEyelashBones[10]->Position().y; }

TEST(Playtest, Boot) {
  Beautician player;
  player.WaitUntil("the loading screen", [&] { return player.Sees("LoadingScreen"); });
  player.Wait(0.6f);
  player.Shot("loading");
  player.WaitForClient();
  player.Wait(1);
  player.Shot("salon");

  const auto& loader = KZ_SceneManagement_SceneLoader::Instance();
  EXPECT_EQ(loader.CoreName(), "Core1");
  for (const SceneType type : {SceneType::Core, SceneType::Environment, SceneType::UI, SceneType::Level}) {
    EXPECT_TRUE(loader.GetScene(type)) << EnumName(type);
  }
  EXPECT_FALSE(player.Sees("LoadingScreen"));
  EXPECT_EQ(LogCount("Background sound played!"), 1);
}

TEST(Playtest, ClientArrives) {
  Beautician player({.level = 1});
  player.WaitUntil("the salon", [] { return bool(VelmoraGameStateManager::Instance); });
  player.Wait(0.1f);
  EXPECT_GT(Head().x, 1);
  player.Tap(Player::At(0.5f, 0.21f));  // Where the start button will be.
  player.Wait(0.6f);
  player.Shot("walking");
  player.WaitForClient();
  player.Wait(1.5f);
  player.Shot("seated");
  EXPECT_NEAR(Head().x, 0, 0.02);
  // A finger's width apart, so that a tap meant for Start does not send her away.
  const Rect start = player.Get<RectTransform>("TapToStart").ScreenRect();
  const RectTransform& skip = player.Get<RectTransform>("SkipClient");
  EXPECT_TRUE(start.Grown(Screen::Width() / 10.0f).Intersection(skip.ScreenRect()).IsEmpty());
  EXPECT_TRUE(skip.IsFullyOnScreen());
  EXPECT_FALSE(Beautician::CurrentStep());

  // She turns this one away, who leaves before the next comes.
  const Ref<SceneObject> leaving = Beautician::Client().HeadBone();
  player.TapOn("SkipClient");
  for (const char* moment : {"getting-up", "leaving", "next-coming"}) {
    player.Wait(0.9f);
    player.Shot(moment);
    EXPECT_GT(glm::distance(leaving->Position(), Head()), 0.2f) << moment;
  }
  player.WaitForClient();
  player.Wait(1.5f);
  player.Shot("next-seated");
  EXPECT_FALSE(leaving);

  const float open = LidHeight();
  player.TapToStart();
  EXPECT_EQ(LogCount("Level Start 1"), 1);
  player.Wait(0.5f);
  player.Shot("face");
  if (Beautician::CurrentStep()->GetStateEnum() != VelmoraStates::CurlingState) {
    EXPECT_LT(LidHeight(), open - 0.01f);
  }
}

// The cover between the salon and her close-up shows its emblem only while nothing shows through.
TEST(Playtest, TheNextCloseUpComesWithoutTheEmblem) {
  Beautician player({.level = 1});
  player.TapToStart();
  player.PlayTreatment();
  PassEndScreens(player);
  player.WaitForClient();
  player.TapOn("TapToStart");
  const float& cover = player.Get<CanvasGroup>("Fader").alpha;
  const float& emblem = player.Get<CanvasGroup>("Fader/Emblem").alpha;
  bool covered = false;
  bool shot = false;
  for (double end = Clock::Now() + 1.5; Clock::Now() < end; player.Step()) {
    covered |= cover == 1;
    if (!covered || cover == 1 || cover == 0) continue;
    EXPECT_EQ(emblem, 0) << "with the cover at " << cover;
    if (cover < 0.6f && !std::exchange(shot, true)) player.Shot("revealing");
  }
  EXPECT_TRUE(shot);
}

}  // namespace

// The lipstick she wishes for stands in the middle of her bubble, where the lash wishes stand.
TEST(Playtest, WishForLipsIsInTheMiddleOfTheBubble) {
  constexpr int kLevelOfALipsWish = 18;
  Beautician player({.level = kLevelOfALipsWish});
  player.WaitForClient();
  player.Wait(1);
  player.Shot("wish");
  ASSERT_TRUE(player.Sees("LipsWish"));
  // Every wish has the same place in the bubble.
  const Rect place = player.Get<RectTransform>("LipsWish").ScreenRect();
  const Rect lips = player.Get<RectTransform>("LipsWish/Stick").ScreenRect();
  EXPECT_LT(glm::distance(lips.Center(), place.Center()), 0.05f * place.Size().x);
}
