/*
 * Plays the last stages of a treatment through the buttons on screen and compares the game's state
 * with what each press should have done: the lens in the eye, the turn of the head, the reveal,
 * and the steps that the player picks. Each test makes its own Beautician and plays up to the step
 * in question before it acts. Where a test swaps the levels, it does so once the Beautician exists
 * and before PlayUntil plays them.
 */
#include <fmt/core.h>

#include "framework/ui/coins.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "game/character/outfit_parts.h"
#include "game/screens/choose_bar.h"
#include "game/screens/step_choice_bar.h"
#include "game/treatment/step_choice.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

using enum VelmoraStates;
using ::testing::ElementsAre;

auto EyeMaterial(EyeSide eye) { return Beautician::Client().GetEyeData(eye).eyeObject->SharedMaterial(); }

TEST(Playtest, Lenses) {
  Beautician player({.firstLevelWith = EyeChangeState});
  player.PlayUntil(EyeChangeState);
  player.Wait(1.5f);
  player.Shot("before");
  const auto own = EyeMaterial(EyeSide::Left);
  const auto& first = *player.Find("EyeChangeBar/Content").Children().front()->GetComponent<EyelashChooseBarButton>();
  EXPECT_EQ(Treatment().eyeTypes.at(first.GetOption()), own);

  // The middle pass goes back to the lens that she came with, so returning to it is tried as well
  // as leaving it. The last one, 1, is the lens looked for again after the treatment.
  for (const int lens : {10, first.GetOption(), 1}) {
    PickLashes(player, "EyeChangeBar", lens);
    player.Wait(0.4f);
    player.Shot("during");
    for (const EyeSide eye : {EyeSide::Left, EyeSide::Right})
      EXPECT_EQ(EyeMaterial(eye), Treatment().eyeTypes.at(lens));
  }
  player.TapOn("Okay");
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("after");
  EXPECT_EQ(EyeMaterial(EyeSide::Right), Treatment().eyeTypes.at(1));
}

TEST(Playtest, Pose) {
  Beautician player({.firstLevelWith = EndLevelPose});
  player.PlayUntil(EndLevelPose);
  player.Wait(1.5f);
  player.Shot("before");
  const SceneObject& head = Beautician::Client().HeadBone();
  for (const int pose : {0, 5, 4}) {
    // Read anew for each pose, so that each must turn the head away from the pose before it, not
    // just from where it started.
    const Quat before = head.Rotation();
    PickLashes(player, "EndLevelPoseBar", pose);
    player.Wait(1.5f);
    player.Shot("during");
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign means nothing, hence abs. Below 0.9995 the half angle is over 1.8 degrees, so the
    // head has turned by more than about 3.6.
    EXPECT_LT(std::abs(glm::dot(before, head.Rotation())), 0.9995f) << pose;
  }
  EXPECT_FALSE(player.CanPress("Okay"));
  player.TapOn("Shutter");
  // There is no finish sequence after a photo.
  player.WaitUntil(
      "the won level", [] { return Beautician::IsScreen(ScreenCode::LevelEndWin); }, 0.5f);
  player.Wait(2);
  player.Shot("after");
}

// Glasses come off while she is treated, and are back on for the result. At the reveal her eyes fly open: a lid
// that rises slowly shows her upper lashes end on, as a thin line, in every frame that it is half open.
TEST(Playtest, RevealShowsHerWithHerGlassesAndHerEyesOpenAtOnce) {
  constexpr int kLevelOfAClientWithGlasses = 5;
  constexpr int kMostHalfOpenFrames = 2;
  Beautician player({.level = kLevelOfAClientWithGlasses});
  player.WaitForClient();
  std::vector<Glasses*> worn = Beautician::Client().Owner().GetComponentsInChildren<Glasses>();
  // With no glasses found, the loop at the end would check nothing and still pass.
  ASSERT_FALSE(worn.empty());
  player.TapToStart();
  player.PlayUntil(PaintingState, EyeSide::Right);
  player.PlayStep();
  const SkinnedMeshRenderer& face = Beautician::Client().faceWithBlendShapes->SkinnedMeshRenderer();
  const int lid = face.BlendShapeIndex("BlinkLeft");
  const auto shut = [&] { return face.BlendShapeWeight(lid); };
  player.WaitUntil("her eyes shut after the last step", [&] { return shut() == 100; });
  int halfOpen = 0;
  player.WaitUntil("her eyes open", [&] {
    // Counts weights in the middle third, from about 33.3 to 66.7. The increment stands behind the
    // &&, so it runs just for those, and the shot is taken at the first.
    if (std::abs(shut() - 50) < 50 / 3.0f && halfOpen++ == 0) player.Shot("opening");
    return shut() == 0;
  });
  EXPECT_LE(halfOpen, kMostHalfOpenFrames);
  player.WaitUntil("the result", [] { return Beautician::IsScreen(ScreenCode::LevelEndWin); });
  player.Wait(2);
  player.Shot("result");
  for (const Glasses* glasses : worn) EXPECT_EQ(glasses->Owner().LocalScale(), Vec3(1)) << glasses->Path();
}

constexpr const char* kChoiceLevel = "test/lash_levels#Choice";

TEST(Playtest, ChooseStep) {
  Beautician player;
  UseLevels(kChoiceLevel);
  player.PlayUntil(UserChooseState);
  player.Wait(1);
  player.Shot("before");
  // The hand that shows what to press taps a Use button, below the step's name, which it leaves to be read.
  player.WaitUntil("the hand", [&] { return player.Get<CanvasGroup>("DotsHand").alpha == 1; });
  player.Shot("hand");
  const Vec2 tip = player.Get<RectTransform>("DotsHand/Tip").ScreenRect().Center();
  int pointedAt = 0;
  for (const char* card : {"FirstStep", "SecondStep", "ThirdStep"}) {
    const Rect use = player.Get<RectTransform>(fmt::format("StepChoiceBar/{}/Use", card)).ScreenRect();
    if (!use.Contains(tip)) continue;
    ++pointedAt;
    for (const Text* name : player.Find(fmt::format("StepChoiceBar/{}", card)).GetComponentsInChildren<Text>()) {
      if (!name->Owner().name.ends_with("Name")) continue;
      // With the tip at the middle of the button, the right side is the button's top edge: for a
      // button 60 high and a tip at 300, the name must begin above 330.
      EXPECT_GT(name->Owner().RequireComponent<RectTransform>().ScreenRect().min.y, tip.y + use.Size().y / 2)
          << name->Path();
    }
  }
  // None would mean that the loop passed over each card and compared no name.
  EXPECT_EQ(pointedAt, 1);
  player.TapOn("StepChoiceBar/FirstStep");
  player.PlayUntil(CurlingState);
  player.Wait(1);
  player.Shot("during");
  using Entry = VelmoraStateData;
  // One choice of curling puts it ahead of the lashes for both eyes, not just for the eye whose
  // turn it is.
  EXPECT_THAT(VelmoraGameStateManager::Instance->StatesData(),
              ElementsAre(Entry{CurlingState}, Entry{OneByOneState}, Entry{CurlingState, EyeSide::Right},
                          Entry{OneByOneState, EyeSide::Right}));
  EXPECT_FALSE(player.Sees("StepChoiceBar"));
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("after");
  // The sum is the same whether coins still wait in the cache or have reached the total.
  const auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  EXPECT_EQ(wallet.TotalCoins() + wallet.coinsInCache, 500);  // For the start, and for four entries.
}

TEST(Playtest, ChooseNoStep) {
  Beautician player;
  UseLevels(kChoiceLevel);
  player.PlayUntil(UserChooseState);
  player.TapOn("StepChoiceBar/NoStep");
  player.PlayUntil(OneByOneState);
  // Declining still moves the treatment on to the lashes, but must not count as a chosen step.
  EXPECT_EQ(VelmoraBaseState::CurrentChosenStateCount, 0);
  EXPECT_EQ(KZ_Coinsystem_CoinManager::Instance().coinsInCache, 200);
}

}  // namespace
