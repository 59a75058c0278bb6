/*
 * Plays through scenes as a person would, with taps, drags and waits, and checks what can then be
 * seen or read. One test tours the tabs of a scene of small tiles in a single session, so later
 * checks rest on what earlier taps left behind. Another starts scenes by name, with a process for
 * each, and checks the core that comes with them. The last walks a character round an obstacle and
 * watches her animation states. Waits do the work of synchronising: some give a motion a fixed
 * time, others poll until a condition holds.
 */
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/extras/debug_tools.h"
#include "game/battle/opponent.h"
#include "game/character/timeline_blend.h"
#include "game/extras/demo_animation.h"
#include "game/levels/vip_levels.h"
#include "game/salon.h"
#include "game/screens/round_bar.h"
#include "game/tools/aiming.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/matchers.h"
#include "tests/support/player.h"

namespace {

TEST(Playtest, Workshop) {
  // Set before the player exists, so that whatever reads the flag during start-up already finds it
  // up.
  DebugTools::forced = true;
  Player player({.alone = "Workshop"});
  // Local positions are measured from the parent, so the limits below hold wherever a tile stands
  // in the scene; `gap` compares world positions instead.
  const auto place = [&](const char* path) { return player.Find(path).LocalPosition(); };
  const auto gap = [&](const char* a, const char* b) {
    return glm::distance(player.Find(a).Position(), player.Find(b).Position());
  };

  // The three motions run side by side and share the one wait of five seconds. A slower motion
  // needs a longer wait here, or the checks below catch it on its way.
  player.TapOn("Tween/Label");
  player.TapOn("Boost/Label");
  player.TapOn("Face/Label");
  player.Wait(5);
  player.Shot("motion");
  EXPECT_LT(gap("Tween/Arrow", "Tween/There"), 0.03f);
  // The local position of `There` serves as a direction here, seen from the tile's origin. The
  // arrow may be up to 20 degrees off it.
  EXPECT_LT(AngleBetween(player.Find("Face/Arrow").Forward(), place("Face/There")), 20);
  EXPECT_GT(glm::distance(place("Seeker"), Vec3(0.32f, 0.12f, -0.12f)), 0.05f) << "It found the lure among its tile's";
  for (const char* roamer :
       {"Orbit/Arrow", "Pursuit/Arrow", "BodyPursuit/Arrow", "Followers/Block", "Followers/Seeker", "Speed/Arrow"}) {
    // Height is left out: this is the distance from the tile's middle over the ground. The lower
    // limit shows that the roamer has left the middle, the upper that it has not strayed: x 0.3
    // and z 0.2 give 0.36, which passes.
    EXPECT_THAT(glm::length(Vec2(place(roamer).x, place(roamer).z)),
                testing::AllOf(testing::Gt(0.01f), testing::Lt(0.5f)))
        << roamer;
  }

  player.TapOn("TouchTab");
  player.Wait(0.3f);
  player.Shot("untouched");
  // The state before the touch, without which seeing the block after it would prove nothing.
  EXPECT_FALSE(player.Sees("Enabler/Block"));
  player.Tap(Player::OnScreen(player.Find("ClickRotator/Arrow").Position()));
  const Vec2 blob = Player::OnScreen(player.Find("Morpher/Ball").Position());
  // The finger comes down half a screen to the left of the ball and a little below it, so that the
  // move makes a long stroke to the right and up. The checks on the dragged things expect x and z
  // to have grown, so the direction matters.
  player.Press(blob - Player::At(0.5f, 0.1f));
  player.MoveTo(blob);
  player.Shot("dragging");
  // Counted while the finger is still down, before the waits, because the points of a trail can
  // run out with time.
  EXPECT_GT(player.Get<TrailRenderer>("Finger").PointCount(), 10);
  player.Wait(0.5f);
  player.Release();
  player.Wait(3);
  player.Shot("touched");
  EXPECT_THAT(player.Find("ClickRotator/Arrow").Forward(), IsNear(kRight));
  EXPECT_NEAR(place("Steering/Arrow").x, 0.35f, 0.08f);
  for (const char* dragged : {"PlaneMover/Block", "MoveTool/Arrow"}) {
    EXPECT_GT(place(dragged).x, 0.1f) << dragged;
    EXPECT_GT(place(dragged).z, 0.03f) << dragged;
  }
  // `stoi` throws when the label does not begin with a number, which fails the test too.
  EXPECT_GT(std::stoi(player.Get<Text>("Morpher/Label").text), 20);
  // One of the four still being seen is enough to fail this.
  EXPECT_FALSE(player.Sees("Hider/Block") || player.Sees("Gem1") || player.Sees("Gem2") || player.Sees("Gem3"));
  EXPECT_TRUE(player.Sees("Enabler/Block"));
  EXPECT_NEAR(place("Wind/Ball").x, 0.23f, 0.03f) << "It rests against the wall";
  // On and then off, so that a whole cycle is seen. The block is awaited after the fountain in
  // each half and has to reach the same state by itself.
  for (const bool on : {true, false}) {
    player.WaitUntil("the fountain", [&] { return player.Get<ParticleSystem>("Fountain").emissionEnabled == on; });
    player.WaitUntil("the near block", [&] { return player.Sees("Activation/Block") == on; });
  }

  player.TapOn("ToolsTab");
  player.Wait(0.1f);
  player.Shot("tools");
  for (const std::string tile : {"Photo", "Sum", "Mask", "Clear"}) {
    const auto& picture = player.Get<SpriteRenderer>(tile + "/Picture");
    // The pixels are kept from before the tap, and the sprite and its texture are looked up again
    // after it. The check thus holds whether the tool paints on the texture or puts another in its
    // place.
    const Bitmap before = picture.sprite->GetTexture()->Pixels();
    player.TapOn(tile + "/Label");
    EXPECT_FALSE(picture.sprite->GetTexture()->Pixels() == before) << tile;
  }
  for (const std::string tile : {"Palette", "Ad", "Guide", "Confetti"}) player.TapOn(tile + "/Label");
  player.Wait(0.4f);
  player.Shot("tools-used");
  // Exactly one line: a tap that is handled twice fails as surely as one that is missed.
  EXPECT_EQ(LogCount("Color is RGBA(0.949, 0.337, 0.549, 1.000)"), 1);
  EXPECT_EQ(LogCount("Intersititial ended"), 1);
  EXPECT_GT(player.Get<ParticleSystem>("Cannon").ParticleCount(), 0);
  // The exact text needs a steady frame of a sixtieth of a second: 1000 / 60 is 16.67, which shows
  // as 16.7.
  EXPECT_EQ(player.Get<Text>("DebugLabel/Line").text, "16.7 ms (60 fps)");
  player.WaitUntil("the last frame", [&] { return player.Get<Image>("Frames").sprite->Name() == "crown"; });
  // The first tap slows the clock and the second restores it. Both are needed, or the rest of the
  // session would run at half speed.
  for (const float scale : {0.5f, 1.0f}) {
    player.TapOn("SlowMotion/Label");
    EXPECT_EQ(Clock::timeScale, scale);
  }

  player.TapOn("GameTab");
  player.Wait(0.1f);
  EXPECT_FALSE(player.Get<Button>("RisingBar/Left").interactable) << "It is still rising";
  // Three taps on each bar, with time for it to move after each. The fill and the stars that are
  // checked near the end of this tab come from these taps, so their number cannot change alone.
  for (const std::string bar : {"RoundBar", "StarBar"}) {
    for (int value = 0; value < 3; ++value) {
      player.TapOn(bar + "/Label");
      player.Wait(1.5f);
    }
  }
  // A reference to the component, so `ratio` is read afresh after the wait.
  const auto& ring = player.Get<SpriteAim>("Aim/Ring");
  player.Press(Player::At(0.75f, 0.7f));
  // Chosen to fall in the middle of the preparation. The further second below takes the press past
  // its end, when the fill has to be gone.
  player.Wait(0.75f);
  EXPECT_THAT(ring.ratio, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f))) << "It fills as the tool prepares";
  EXPECT_TRUE(player.Get<SpriteRenderer>("Aim/Fill").IsEnabled());
  player.Shot("aiming");
  player.Wait(1);
  EXPECT_FALSE(player.Get<SpriteRenderer>("Aim/Fill").IsEnabled()) << "It goes as the tool applies";
  player.Release();
  const SceneObject& lens = player.Find("FollowCamera/Lens");
  const auto inLens = [&] {
    // The conjugate of a unit quaternion is its inverse, so this turns the offset from the lens to
    // the pen into the lens's own axes. It stays the same as long as the pen keeps its place in
    // the picture, however the lens moves.
    return glm::conjugate(lens.Rotation()) * (player.Find("FollowCamera/Pen").Position() - lens.Position());
  };
  const Vec3 lensWas = lens.Position();
  const Vec3 seen = inLens();
  player.Wait(1);
  // The two checks need each other: a camera that stood still would fail this one, and one that
  // moved without following the pen would fail the next.
  EXPECT_GT(glm::distance(lens.Position(), lensWas), 0.1f) << "It swings with the circling tool";
  EXPECT_LT(glm::distance(inLens(), seen), 0.02f) << "It keeps the tool where it was in its picture";
  EXPECT_FALSE(player.Sees("GuidesById/PutAway")) << "It is put away as the scene starts";
  EXPECT_EQ(player.Get<CanvasGroup>("Guides/Hand").alpha, 0);
  // The first press brings up the badge and the hand; the second, below, completes the guide and
  // takes the badge away.
  player.TapOn("GuidesById/Label");
  player.Wait(0.6f);
  EXPECT_TRUE(player.Sees("GuidesById/Badge"));
  EXPECT_EQ(player.Get<CanvasGroup>("Guides/Hand").alpha, 1);
  player.Shot("guides-by-id");
  player.TapOn("GuidesById/Label");
  EXPECT_FALSE(player.Sees("GuidesById/Badge")) << "Its guide is complete";
  player.TapOn("Spray/Label");
  player.WaitUntil("the mist", [&] { return player.Get<ParticleSystem>("Spray/Mist").ParticleCount() > 0; });
  player.Wait(0.4f);
  player.Shot("game");
  EXPECT_EQ(player.Get<Camera>("OverlayLens").fieldOfView, player.Get<Camera>("MainCamera").fieldOfView);
  EXPECT_TRUE(player.Get<Button>("RisingBar/Left").interactable && player.Get<Button>("RisingBar/Right").interactable);
  EXPECT_NEAR(place("RisingBar/Tray").y, 0, 1);
  // A bar at seven tenths has its fill shifted left by the missing three tenths of its width. With
  // a width of 400 that is -120, give or take 10.
  EXPECT_NEAR(place("RoundBar/Fill").x, -0.3f * player.Get<RectTransform>("RoundBar/Bar").Size().x, 10)
      << "Its last value was seven tenths";
  EXPECT_EQ(player.Get<RoundBarControlWithStarsSystem>("StarBar/Bar").GetNumberOfStars(), 3);
  EXPECT_NEAR(player.Find("StarBar/Third/Won").LocalScale().x, 1, 0.01f);
  const Vec3 tip = player.Find("ToolTip/Tip").Position();
  const Vec3 ball = player.Find("ToolTip/Ball").Position();
  // The collider's radius is in the ball's own units, so the scale brings it into the world: 0.5
  // at a scale of 0.2 is 0.1. Taking x alone needs a ball that is scaled evenly.
  const float radius = player.Get<SphereCollider>("ToolTip/Ball").radius * player.Find("ToolTip/Ball").Scale().x;
  // The dot belongs on the ball's surface, at the point that faces the tip: from the centre, one
  // radius along the direction to the tip.
  EXPECT_THAT(player.Find("ToolTip/Dot").Position(), IsNear(ball + Normalized(tip - ball) * radius));
  EXPECT_THAT(player.Find("ToolTip/Arrow").Forward(), IsNear(Normalized(tip - player.Find("MainCamera").Position())));
  player.WaitUntil("the spray to end", [&] { return !player.Find("Spray/Sweep").IsActiveInHierarchy(); });
  EXPECT_GT(player.Get<ParticleSystem>("Bubbles").ParticleCount(), 0) << "It leaves its bubbles behind";
  // The material is fetched again at each call, so a pulse shows whether its colour is changed or
  // the whole material is swapped.
  const auto pulseColor = [&] { return player.Get<MeshRenderer>("Pulse/Block").SharedMaterial()->GetColor("_Color"); };
  const Color restColor = pulseColor();
  player.WaitUntil("the block to pulse",
                   [&] { return glm::distance(pulseColor().ToVec4(), restColor.ToVec4()) > 0.3f; });
  player.WaitUntil("a timeline",
                   [&] { return player.Get<TimelineBlendMixer>("RandomTimeline/Block").IsTimelinePlaying(); });

  player.TapOn("BattleTab");
  player.Wait(0.1f);
  player.Shot("opponent-waiting");
  EXPECT_FALSE(player.Sees("Battle/Client"));
  player.TapOn("Opponent/Label");
  player.Wait(0.5f);
  player.Shot("opponent");
  const SceneObject& opponent = player.Find("Battle/Client");
  EXPECT_TRUE(opponent.IsActiveInHierarchy());
  // A new game's first battle is the one due, and its opponent picks in every kind: she wears her picks alone.
  const auto picks =
      player.Get<MiniGameChooseBattleAICharacter>("Battle/Client").battles->levelsData.at(0).GetAIChoices();
  // Inactive items have to be included, or the items that she should not wear would never be
  // looked at.
  for (const auto* item : opponent.GetComponentsInChildren<MiniGameChooseBattleObject>(Inactive::Include)) {
    EXPECT_EQ(item->Owner().IsActiveInHierarchy(), std::ranges::find(picks, item->upgradeType) != picks.end())
        << item->Owner().name;
  }
  EXPECT_EQ(opponent.Find("Face")->layer, CharacterCameraHelper::kPortraitLayer);
  // Her camera has been set free of her, and a second press leaves both as they are.
  player.TapOn("Opponent/Label");
  player.Wait(0.1f);
  EXPECT_TRUE(opponent.IsActiveInHierarchy());

  player.TapOn("NextLevel");
  // Both conditions count: the new core has to be there, and the old scene has to be gone.
  player.WaitUntil("a level", [] { return Scene::Find("Core1") && !Scene::Find("Workshop"); });
  EXPECT_EQ(KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression, 1);
}

// Each scene starts in a process of its own, so that the singletons and static flags of one start
// cannot colour the next.
TEST(StartAtScene, OpensALevelWithItsCoreAndAnyOtherSceneByItself) {
  // The first pair spells out its type because the loop deduces the element type from it; the
  // braced ones convert. An empty core stands for a scene that opens by itself.
  for (const auto& [scene, core] : {std::pair<std::string, std::string>("clients/Mei", "Core1"),
                                    {"vips/Zarvia", "VipCore"},
                                    {"Salon", "Core1"},
                                    {"DemoCharacter", ""}}) {
    InAnotherProcess([&] {
      Stage stage;
      // The failing start comes first on purpose: its message has to name the scene, and the real
      // start after it has to work all the same.
      EXPECT_THAT(FailureOf([] { StartSalonAt("Atlantis"); }), testing::HasSubstr("Atlantis"));
      StartSalonAt(scene);
      stage.RunFor(1);
      EXPECT_TRUE(Scene::Find(scene)) << scene;
      EXPECT_EQ(KZ_SceneManagement_SceneLoader::Instance().CoreName(), core);
      // Checked in both directions: the flag has to be up with the VIP core and down with the
      // others.
      EXPECT_EQ(VipLevelDataProvider::IsVipLevelPlaying, core == "VipCore");
    });
  }
}

TEST(Playtest, DemoCharacter) {
  Player player({.alone = "DemoCharacter"});
  const SceneObject& walker = player.Find("Walker");
  const auto& timelines = player.Get<TimelineBlendMixer>("Walker");
  const Vec3 start = walker.Position();
  const Vec3 sweeperStart = player.Find("Sweeper").Position();
  // The starting point mirrored across x = 0, where the chair stands: a start at x = -1 gives a
  // goal at x = 1. The straight way there leads through the chair.
  const Vec3 beyondTheChair(-start.x, start.y, start.z - 0.2f);
  const auto distanceTo = [&](Vec3 point) { return glm::distance(walker.Position(), point); };

  player.Tap(Player::At(0.5f, 0.85f));
  player.Wait(1);
  player.Shot("standing");
  EXPECT_LT(distanceTo(start), 0.03f) << "The wall is not a place to go";

  player.Tap(Player::OnScreen(beyondTheChair));
  // Infinity lets the first measured distance replace it.
  float nearest = INFINITY;
  // Makes a condition for `WaitUntil` that also keeps the record: each poll notes how near she has
  // come to the chair. `x` is captured by value because the condition outlives this call.
  const auto walksTo = [&](float x) {
    return [&, x] {
      nearest = std::min(nearest, distanceTo({0, start.y, start.z}));
      return walker.Position().x > x;
    };
  };
  player.WaitUntil("her to be halfway", walksTo(-0.3f));
  player.Shot("round-the-chair");
  EXPECT_EQ(player.Get<Animator>("Walker").CurrentState().name, "Stroll");
  const Parameters gait(player.Get<Animator>("Walker"));
  EXPECT_TRUE(gait.OnGround());
  EXPECT_GT(gait.Forward(), 0);

  player.TapOn("Wave");
  // Time to come to a halt. Her place is taken after it, and the following second must not change
  // it.
  player.Wait(0.7f);
  const Vec3 halted = walker.Position();
  player.Wait(1);
  player.Shot("waving");
  EXPECT_THAT(walker.Position(), IsNear(halted));
  // She is still short of her goal, so it was the wave that stopped her and not her arrival.
  EXPECT_GT(distanceTo(beyondTheChair), 0.2f);

  // No new tap is made: she has to take up the interrupted walk by herself.
  player.WaitUntil("her to arrive", walksTo(beyondTheChair.x - 0.15f));
  player.Wait(1);
  player.Shot("arrived");
  EXPECT_LT(distanceTo(beyondTheChair), 0.15f);
  EXPECT_GT(nearest, 0.5f) << "She went through the chair";
  EXPECT_EQ(player.Get<Animator>("Walker").CurrentState().name, "Stand");

  // Sends her to another place, where she is left alone until a timeline starts. The wait is for
  // the event and not for a number of seconds.
  player.Tap(Player::OnScreen(beyondTheChair + Vec3(-0.4f, 0, -1.3f)));
  player.WaitUntil("her to get bored", [&] { return timelines.IsTimelinePlaying(); });
  player.Wait(1);
  player.Shot("bored");
  player.WaitUntil("her to stand again", [&] { return player.Get<Animator>("Walker").CurrentState().name == "Stand"; });
  EXPECT_GT(glm::distance(player.Find("Sweeper").Position(), sweeperStart), 0.1f);
}

}  // namespace
