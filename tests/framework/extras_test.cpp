/*
 * Tests the optional helpers around the game: movers, activation by distance, photos, the colour
 * palette, collecting, the GIF player and the debug tools. Most tests load a small scene written
 * as text, run it for a set time and compare positions, pictures or active flags with values
 * worked out by hand. The two debug tests share one scene and differ in whether debug mode is
 * forced on.
 */
#include <fmt/core.h>

#include "framework/extras/axis_movers.h"
#include "framework/extras/bodies.h"
#include "framework/extras/collecting.h"
#include "framework/extras/debug_tools.h"
#include "framework/extras/gizmos.h"
#include "framework/extras/palette.h"
#include "framework/extras/photo.h"
#include "framework/extras/transform_tweener.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/matchers.h"
#include "tests/support/pointer.h"

namespace {

using testing::HasSubstr;

TEST(Movement, ATweenFollowsAMovingTargetAndANewOneReplacesIt) {
  Stage stage;
  stage.Load(R"(
- {name: Turned, rotation: [0, 90, 0], children: [{name: Goal, position: [0, 0, 1]}, {name: Mover, components: {KZ_Movement_TransformTweener: {}}}]})");
  auto& tweener = stage.Get<KZ_Movement_TransformTweener>("Mover");
  tweener.MakeTween(stage.Find("Goal"), 1);
  // The parent's turn of 90 degrees maps local z to world x. The goal moves to x = 2 after the
  // tween has begun, so halfway through the mover must be near 1; heading for the old goal it
  // would be near 0.5.
  stage.Find("Goal").SetLocalPosition({0, 0, 2});
  stage.RunFor(0.5f);
  EXPECT_NEAR(tweener.Owner().Position().x, 1, 0.05f);
  // The first tween still has half a second to go here. If it were not replaced it would pull the
  // mover back towards the goal at x = 2.
  tweener.MakeTween({0, 0, -1}, kNoRotation, 0.25f, Space::Local);
  stage.RunFor(1);
  EXPECT_NEAR(tweener.Owner().Position().x, -1, 0.15f);
}

TEST(Movement, ABoostRisesHoldsAndFallsWithinTheLimits) {
  Stage stage;
  stage.Load(R"(
- name: Runner
  components:
    KZ_Movement_MovementTransform: {playerTransform: ., secondaryMovementSpeed: 1, limitations: {limitX: true, maximumX: 0.5}})");
  auto& mover = stage.Get<KZ_Movement_MovementBase>("Runner");
  mover.GiveBoost(2, 1, 0.5f);
  // Sampled every 0.25 s: up to 2 within 0.5 s, held for 1 s, then down to 0 in another 0.5 s.
  for (const float boost : {1, 2, 2, 2, 2, 2, 1, 0, 0}) {
    stage.RunFor(0.25f);
    EXPECT_NEAR(mover.boostMultiplier, boost, 0.15f);
  }
  EXPECT_EQ(mover.Owner().Position().x, 0.5f);
  // The way gone is the area under the boost: 0.5 rising, 2 while held and 0.5 falling make 3.
  EXPECT_NEAR(mover.Owner().Position().z, 3, 0.1f);
}

TEST(Movement, PursuersAndFollowersStartFromWhereTheyStand) {
  Stage stage;
  stage.Load(R"(
- {name: Near, position: [5.05, 3, 0]}
- {name: Far, position: [40, 0, 0]}
- {name: Beside, position: [5, 0, 0], components: {KZ_Movement_BH_Pursuer: {target: Near}}}
- {name: Leashed, components: {KZ_Movement_BH_Pursuer: {target: Far, smoothTime: 100000}}}
- {name: Follower, position: [7, 0, 0], components: {KZ_Movement_Follow_Follower: {target: Near}}})");
  stage.Step(3);
  EXPECT_THAT(stage.Find("Beside").Position(), IsNear(Vec3(5, 0, 0)));
  // It is the target that moves: Far is drawn in from x = 40 to 30, which is 30 from where Leashed
  // started.
  EXPECT_THAT(stage.Find("Far").Position(), IsNear(Vec3(30, 0, 0)));
  EXPECT_THAT(stage.Find("Follower").Position(), IsNear(Vec3(7, 0, 0)));
  // Near moves by 2 along z and drops by 3 in y. The follower takes over the first and not the
  // second, and it keeps its distance along x.
  stage.Find("Near").SetPosition({5.05f, 0, 2});
  stage.RunFor(4);
  EXPECT_THAT(stage.Find("Follower").Position(), IsNear(Vec3(7, 0, 2)));
}

TEST(Movement, AMoveToolJumpsUnlessHairIsTouchedAndIsNotCalledOnceDestroyed) {
  Stage stage;
  stage.Load(R"(
- {name: Eye, tag: MainCamera, position: [0, 0, -5], components: {Camera: {}}}
- {name: Pointer, components: {InputManager: {}}}
- {name: Hair, layer: HairMesh, components: {SphereCollider: {}}}
- {name: Tool, components: {MoveTool: {_jumpToTouch: true, _offset: [1, 0, 0]}}})");
  // The camera looks straight at the origin, so this pixel meets the hair's sphere, and the tool's
  // goal there is the origin plus its offset of 1 along x.
  const Vec2 middle = Screen::Size() / 2.0f;
  TapPointer(stage, middle);
  EXPECT_THAT(stage.Find("Tool").Position(), IsNear(Vec3(0)));
  stage.Find("Hair").layer = 0;
  TapPointer(stage, middle);
  EXPECT_THAT(stage.Find("Tool").Position(), IsNear(kRight));
  stage.Find("Tool").DestroyImmediately();
  DragPointer(stage, middle, Vec2(0));
  // A listener left behind by the destroyed tool would be called on a dead object at the next
  // drag.
  EXPECT_FALSE(InputManager::inst->OnDragCallback.HasListeners());
}

TEST(Activation, GoesByDistanceAndIsForGoodOnlyBehindTheTarget) {
  Stage stage;
  stage.Load(R"(
- {name: Runner}
- {name: Ahead, position: [0, 0, 5], components: {KZ_Optimization_ActivatedObjectUsingGameObject: {targetObject: Runner, deactivatePermanent: true}}}
- {name: Unmanaged, position: [0, 0, 50], components: {KZ_Optimization_ActivatedObjectUsingGameObject: {targetObject: Runner, disable: false}}}
- {name: Doomed, components: {KZ_Optimization_ActivatedObjectUsingGameObject: {targetObject: Runner}}})");
  const Ref ahead(stage.Find("Ahead"));
  stage.RunFor(1);
  EXPECT_TRUE(ahead->IsActive());
  // Runner and Ahead are exactly 5 apart. The change shows between 1 s and 1.5 s because distances
  // are not checked in each frame.
  stage.RunFor(0.5f);
  EXPECT_FALSE(ahead->IsActive()) << "The radius itself is too far";
  const Ref checker(stage.Find("Ahead_ObjectActivator"));

  stage.Find("Doomed").Destroy();
  // The distance is now 4. Ahead comes back in spite of deactivatePermanent, because it was still
  // in front of its target when it was switched off.
  stage.Find("Runner").SetPosition({0, 0, 1});
  stage.RunFor(1);
  EXPECT_TRUE(ahead->IsActive());
  // Ahead is now 6 behind the runner, so it is destroyed for good together with the separate
  // object that watched over it.
  stage.Find("Runner").SetPosition({0, 0, 11});
  stage.RunFor(2);
  EXPECT_FALSE(ahead || checker);
  EXPECT_TRUE(stage.Find("Unmanaged").IsActive());
  EXPECT_EQ(LogCount("Doomed_ObjectActivator target object is destroyed"), 1);
}

TEST(Photo, HasTheSamePixelsInANewProcess) {
  const std::filesystem::path reference = UserFolder() / "reference.png";
  // The photos are taken in one process and loaded in another, so they can come only from what was
  // saved and not from textures still in memory.
  InAnotherProcess([&] {
    Stage stage({.display = Display::OffScreen});
    stage.Load(R"(
- {name: Subject, position: [0.2, 0.3, 2], components: {SpriteRenderer: {sprite: icons/heart}}}
- name: Lens
  components:
    Camera: {targetTexture: textures/workshop_photo}
    KZ_Photo_RenderTextureSaver: {cam: .}
    KZ_Photo_PhotoSaveAndReload: {})");
    stage.Get<KZ_Photo_RenderTextureSaver>("Lens").CamCapture()->Pixels().SavePng(reference);
    stage.Get<KZ_Photo_PhotoSaveAndReload>("Lens").TakeAndSavePhoto("heart");
    // The picture without the subject must differ from the reference; otherwise two blank images
    // would pass the comparison as well.
    stage.Find("Subject").SetActive(false);
    stage.Get<KZ_Photo_PhotoSaveAndReload>("Lens").TakeAndSavePhoto("nobody");
  });
  const Bitmap taken = Bitmap::DecodePng(ReadFile(reference), "reference");
  EXPECT_TRUE(KZ_Photo_PhotoSaveAndReload::LoadPhoto("heart")->Pixels() == taken);
  EXPECT_FALSE(KZ_Photo_PhotoSaveAndReload::LoadPhoto("nobody")->Pixels() == taken);
}

TEST(Photo, OneThatIsMissingOrDoesNotFitItsSizeIsAnError) {
  const auto load = [] { KZ_Photo_PhotoSaveAndReload::LoadPhoto("odd"); };
  EXPECT_THAT(FailureOf(load), HasSubstr("no photo"));
  // Sixteen bytes would fit 2 by 2. The last pair has the same product, 4, so checking the product
  // alone would let negative sizes through.
  for (const auto& [width, height] : {std::pair(2, 3), {1, 1}, {-2, -2}}) {
    KZ_SavingSystem_SavingManager::SaveData(KZ_Photo_TextureSaveData{{}, Bytes(16), width, height}, "odd");
    EXPECT_THAT(FailureOf(load), HasSubstr("16 bytes"));
  }
}

TEST(Palette, FindsCloseColoursAndDrawsEachNameOnce) {
  const Stage stage;
  const auto palette = std::make_shared<ColorDataContainer>();
  palette->colorData = {{"Dark", kBlack}, {"Light", kWhite}, {"Dark", kClear}};
  ColorDataProvider::Instance().colorDataContainer = palette;
  // Ten are asked for, but three entries with two different names yield two.
  EXPECT_THAT(ColorDataProvider::Instance().GetRandomColors(10),
              testing::UnorderedElementsAre(ColorData{"Dark"}, ColorData{"Light"}));
  // Each colour channel is 0.009 from black and the alpha differs wholly, yet the first entry
  // matches: alpha does not count. A difference of 0.01 is already too much.
  EXPECT_EQ(ColorDataProvider::GetIfHasVeryCloseColor({0.009f, 0.009f, 0.009f, 0}), &palette->colorData[0]);
  EXPECT_EQ(ColorDataProvider::GetIfHasVeryCloseColor({0, 0.01f, 0, 1}), nullptr);
  EXPECT_EQ(ColorDataProvider::GetColor("Grey"), nullptr);
}

TEST(Behaviours, AnEnablerThatIsSwitchedOffInTimeEnablesNothing) {
  Stage stage;
  stage.Load(R"(
- {name: Lamp, active: false}
- {name: Bell, components: {KZ_Extras_ObjectEnabler: {delayedObject: Lamp, delay: 1}}})");
  stage.RunFor(0.5f);
  stage.Find("Bell").SetActive(false);
  stage.RunFor(1);
  EXPECT_FALSE(stage.Find("Lamp").IsActive());
}

TEST(Behaviours, AFastItemWaitsForItsCollectorAndThenReachesIt) {
  Stage stage;
  stage.Load(R"(
- {name: Bag, active: false, position: [2.5, 0, 0]}
- {name: Gem, components: {KZ_BH_Collecting_Collectable: {}}})");
  const Ref gem(stage.Get<KZ_BH_Collecting_Collectable>("Gem"));
  // At this speed 2.5 units take a few frames of long strides, so the gem must not leap over the
  // bag and miss it. It is destroyed on arrival.
  gem->Collect(stage.Find("Bag"), 60);
  stage.RunFor(1);
  EXPECT_EQ(gem->Owner().Position(), Vec3(0));
  stage.Find("Bag").SetActive(true);
  stage.RunFor(1);
  EXPECT_FALSE(gem);
}

TEST(Behaviours, ThePidControllerSumsItsThreeTerms) {
  KZ_Physics_Vector3Pid pid{1, 10, 100};
  // The first update gives 1 + 10 * 0.5 + 100 * 1 / 0.5 = 206. In the second the error is
  // unchanged, so the last term drops out and the sum is 1 + 10 * 1 = 11.
  EXPECT_THAT(pid.Update(kUp, 0.5f), IsNear(kUp * 206.0f));
  EXPECT_THAT(pid.Update(kUp, 0.5f), IsNear(kUp * 11.0f));
  // With no time passed the derivative would divide by zero; it counts as nothing and the integral
  // stays as it was.
  EXPECT_THAT(pid.Update(kUp, 0), IsNear(kUp * 11.0f));
}

TEST(GifPlayer, GoesRoundOrToAndFroWithAPauseAfterEachCycle) {
  Stage stage({}, /*frameRate=*/100);
  const std::pair<bool, std::string> cases[] = {{false, "coin star lock coin coin star "},
                                                {true, "coin star lock star star coin "}};
  for (const auto& [pingPong, expected] : cases) {
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the flag.
    Scene& scene = stage.Load(fmt::format(R"(
- name: Gif
  components:
    Image: {{}}
    GIFPlayer: {{sprites: [icons/coin, icons/star, icons/lock], changeInterval: 1, waitTime: 1, isPingPong: {}}})",
                                          pingPong));
    const auto& image = *scene.Roots().front()->GetComponent<Image>();
    std::string shown;
    stage.RunFor(0.5f);
    // Pictures are read at 0.5 s, 1.5 s and so on, well away from the changes. The pause lengthens
    // the picture that follows the last one: the coin when going round, the star when going to and
    // fro.
    for (int second = 0; second < 6; ++second, stage.RunFor(1)) shown += image.sprite->Name() + " ";
    EXPECT_EQ(shown, expected);
  }
}

constexpr const char* kDebugScene = R"(
- name: Tools
  components:
    DevelopmentView: {}
    KZ_Debug_FPSDisplay: {}
    KZ_Debug_ObjectBasedLogger: {}
    KZ_Debug_FrameRateTester: {})";

TEST(DebugTools, ShowNothingInReleaseModeWhileTheFrameRateTesterRuns) {
  Stage stage;
  stage.Load(kDebugScene);
  stage.RunFor(1);
  // The tester first asks for a high frame rate and within two more seconds for a low one, and it
  // does so without debug mode, unlike the other tools here.
  EXPECT_GE(Clock::targetFrameRate, 150);
  stage.RunFor(2);
  EXPECT_LE(Clock::targetFrameRate, 60);
  stage.Get<KZ_Debug_ObjectBasedLogger>("Tools").Log("unseen");
  EXPECT_TRUE(stage.Get<KZ_Debug_ObjectBasedLogger>("Tools").logs.empty());
  EXPECT_FALSE(Scene::FindComponent<Text>());
  EXPECT_FALSE(stage.Get<DebugView>("Tools").IsEnabled());
}

TEST(DebugTools, ALineShowsForAsLongAsItWasAskedTo) {
  // Set before the scene loads, so that the tools find debug mode on from their start.
  DebugTools::forced = true;
  Stage stage;
  stage.Load(kDebugScene);
  const auto& view = stage.Get<DebugView>("Tools");
  DebugView::DrawLine(Vec3(0), kUp, kWhite, 1);
  KZ_Development_ArrowGizmo::ForDebug(Vec3(0), kForward, kWhite, 1, 90);
  // The line is one segment and the arrow three: its shaft and two strokes of the head. With a
  // head of length 1 at 90 degrees the last stroke ends one unit to the side of the tip.
  ASSERT_EQ(view.Collect().segments.size(), 4u);
  EXPECT_THAT(view.Collect().segments.back().to, IsNear(kForward + kRight));
  stage.Step();
  // The arrow was given no duration and lasts one frame; the line stays for its second.
  EXPECT_EQ(view.Collect().segments.size(), 1u);
  stage.RunFor(1.1f);
  EXPECT_TRUE(view.Collect().segments.empty());
}

}  // namespace
