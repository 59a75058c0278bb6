/*
 * Runs animators, timelines and particle systems from small YAML scenes and compares poses, events
 * and pixels at chosen moments. Animators and timelines can drive the same property, and several
 * tests are about who wins, how the values mix and what returns when one lets go. Scene time moves
 * only when a test steps or runs the stage, so expected values follow from the keys and the
 * seconds run so far.
 */
#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/data/types.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/text.h"
#include "tests/support/matchers.h"
#include "tests/support/test.h"
#include "tests/support/test_model.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts visits to the state whose data names it. The animator creates it by its registered name,
// and the test reads it back through Behaviours.
class VisitCounter : public StateBehaviour {
 public:
  void OnStateEnter(Animator&) override { ++entered; }
  void OnStateExit(Animator&) override { ++left; }

  int entered = 0;
  int left = 0;
};

TEST(Animator, AClipKeysEveryKindOfProperty) {
  Stage stage;
  stage.Load(R"(
- name: Sign
  position: [0, 7, 0]
  children: [{name: Label, components: {Text: {text: Shut}, Camera: {}}}, {name: Lamp, active: false}]
  components:
    Animator:
      clip:
        tracks:
          - {property: position.x, keys: [[0, 0], [1, 8, InQuad]]}
          - {property: rotation, keys: [[0, 0], [1, [0, 0, 360]]]}
          - {object: Lamp, property: active, keys: [[0, false], [0.4, true], [0.6, false]]}
          - {object: Label, property: Camera.background, keys: [[0, "#000000"], [1, "#FF0000"]]}
          - {object: Label, property: Camera.enabled, keys: [[0, true], [0.8, false]]}
          - {object: Label, property: Text.text, keys: [[0, Wait], [0.7, Open]]}
          - {object: Label, property: Text.weight, keys: [[0, 1]]}
)");
  // The error has to be announced before the run that causes it. The track that names a missing
  // property is reported, and the others still play.
  ExpectError("test.yaml:15: there is no 'Text.weight' of 'Label'");
  stage.RunFor(0.5f);
  // InQuad squares the time, so x is 8 * 0.5 * 0.5 = 2, while y has no track and keeps its 7.
  EXPECT_THAT(stage.Find("Sign").Position(), IsNear(Vec3(2, 7, 0)));
  // Half of 360 degrees is upside down. The angles themselves are mixed, because 0 and 360 are the
  // same orientation and mixing orientations would not turn at all.
  EXPECT_THAT(stage.Find("Sign").Up(), IsNear(-kUp));
  EXPECT_TRUE(stage.Find("Lamp").IsActive());
  EXPECT_THAT(stage.Get<Camera>("Label").background, IsNear(Color{0.5f, 0, 0}));
  // Texts and flags cannot be mixed, so each key holds until the next: Wait lasts until 0.7.
  EXPECT_EQ(stage.Get<Text>("Label").text, "Wait");

  // The clip still has a track for Lamp, and the remaining tracks must go on without it.
  stage.Find("Lamp").Destroy();
  stage.RunFor(1);
  EXPECT_EQ(stage.Get<Text>("Label").text, "Open");
  EXPECT_FALSE(stage.Get<Camera>("Label").IsEnabled());
}

TEST(Animator, MovesThroughStatesAndPutsBackWhatTheyDrove) {
  Stage stage;
  // The scene names this type, so it must be registered before the scene is loaded.
  Types::RegisterAs<VisitCounter>("VisitCounter");
  stage.Load(R"(
- name: Door
  position: [1, 0, 0]
  components:
    Animator:
      graph:
        states:
          - {name: Shut}
          - name: Open
            behaviours: [{type: VisitCounter}]
            clip: {tracks: [{property: position.x, keys: [[0, 3], [1, 5]]}], events: [{time: 0, name: Creak}, {time: 1, name: Bang}]}
          - {name: Held, timeParameter: time, clip: {tracks: [{property: position.y, keys: [[0, 0], [2, 2]]}]}}
        transitions:
          - {from: Shut, to: Open, when: [Knock, not locked]}
          - {from: Open, to: Shut, atEnd: true, fade: 1}
          - {to: Held, when: [time > 0]}
)");
  auto& animator = stage.Get<Animator>("Door");
  const SceneObject& door = animator.Owner();
  std::vector<std::string> events;
  animator.EventReached.Connect([&](const std::string& name) { events.push_back(name); });
  animator.SetBool("locked", true);
  // The knock is refused while the door is locked but stays set, so unlocking alone opens it
  // further down.
  animator.SetTrigger("Knock");
  stage.RunFor(0.2f);
  EXPECT_EQ(animator.CurrentState().name, "Shut");

  animator.SetBool("locked", false);
  stage.RunFor(0.5f);
  // Half way through the clip, x is 3 + 2 * 0.5 = 4.
  EXPECT_NEAR(door.Position().x, 4, 0.01f);
  stage.RunFor(1);
  // The clip ended at 5 after 1 second, and the fade to Shut has run for half of its second. Shut
  // has no clip, so x heads for the 1 it had at first: (5 + 1) / 2 = 3.
  EXPECT_NEAR(door.Position().x, 3, 0.1f) << "half way from the clip's end to where it was found";
  stage.RunFor(2);
  EXPECT_EQ(door.Position().x, 1);
  // The events at the very start and the very end of the clip each come once, and the refused
  // knock brings none.
  EXPECT_THAT(events, ElementsAre("Creak", "Bang"));
  EXPECT_EQ(animator.Behaviours<VisitCounter>().at(0)->entered, 1);
  EXPECT_EQ(animator.Behaviours<VisitCounter>().at(0)->left, 1);

  animator.Play("Open");
  stage.Step();
  // The transition to Held names no source state, so it can start from Open.
  animator.SetFloat("time", 0.5f);
  stage.RunFor(1);
  // Held takes its clip's time from the parameter and not from the clock, so y stays at 0.5
  // however long it runs. x goes back to 1, as Held does not drive it.
  EXPECT_THAT(door.Position(), IsNear(Vec3(1, 0.5f, 0)));
  EXPECT_THAT(FailureOf([&] { animator.Play("Ajar"); }), HasSubstr("no state 'Ajar'"));
}

TEST(Animator, FaultsInItsDataAreFoundOnLoading) {
  Stage stage;
  const std::pair<std::string, std::string> cases[] = {
      {"graph: {states: [{name: A}], transitions: [{to: B}]}", "unknown state 'B'"},
      {"graph: {states: [{name: A}], transitions: [{to: A, when: [x = 1]}]}", "expected 'name'"},
      {"graph: {states: []}", "needs a state"},
      {"clip: {tracks: [{property: scale, keys: [[1, 1], [0, 2]]}]}", "rising time"},
      {"clip: {tracks: [{property: scale, keys: []}]}", "needs a key"},
      {"clip: {model: 'models/flag#Dance'}", "no animation"}};
  // The model has to exist for the last case, so that the missing animation is the fault and not
  // the missing model.
  AddFlagModel();
  for (const auto& [fields, fault] : cases) {
    EXPECT_THAT(FailureOf([&] { stage.Load("- {name: A, components: {Animator: {" + fields + "}}}"); }),
                HasSubstr(fault));
  }
}

TEST(Timeline, PlaysAModelsAnimationAndLeavesOtherShapesAlone) {
  Stage stage;
  AddFlagModel();
  stage.Load(
      "- {name: Flag, model: models/flag, components: {TimelineDirector: {timeline: {model: 'models/flag#Wave'}}}}");
  auto& director = stage.Get<TimelineDirector>("Flag");
  auto& cloth = stage.Get<SkinnedMeshRenderer>("Cloth");
  // The animation has no track for shape 1, so this weight must come through untouched.
  cloth.SetBlendShapeWeight(1, 30);
  director.Play();
  stage.RunFor(0.5f);
  EXPECT_NEAR(cloth.BlendShapeWeight(0), 50, 0.1f);
  stage.RunFor(1);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_THAT(stage.Find("Pole").Forward(), IsNear(kRight));
  // The timeline has stopped by itself, yet its last pose stays.
  EXPECT_EQ(cloth.BlendShapeWeight(0), 100);
  EXPECT_EQ(cloth.BlendShapeWeight(1), 30);
}

TEST(Timeline, AWeightedOutputMixesOverTheRestAndLeavesNoTrace) {
  Stage stage;
  stage.Load(R"(
- name: Dancer
  position: [0, 2, 0]
  components:
    Animator: {clip: {tracks: [{property: position.x, keys: [[0, 4]]}]}}
    TimelineDirector:
      timeline: {tracks: [{property: position.x, keys: [[0, 8]]}, {property: position.y, keys: [[0, 10], [10, 20]]}]}
)");
  auto& director = stage.Get<TimelineDirector>("Dancer");
  director.outputWeight = 0.5f;
  director.Play();
  stage.RunFor(2);
  // At 2 seconds the timeline's y is 12. Half of it over the rest gives x (4 + 8) / 2 = 6 and y (2
  // + 12) / 2 = 7.
  EXPECT_THAT(director.Owner().Position(), IsNear(Vec3(6, 7, 0)));

  director.outputWeight = 1;
  // The clone plays on from the old time while the director starts over, which makes a crossfade
  // from one place in the timeline to another.
  director.clone = {.time = director.time, .playing = true, .weight = 0.25f};
  director.time = 0;
  stage.RunFor(1);
  // The clone is at 3 seconds with y 13 and the director at 1 with y 11: 0.25 * 13 + 0.75 * 11 =
  // 11.5.
  EXPECT_THAT(director.Owner().Position(), IsNear(Vec3(8, 11.5f, 0)));

  director.Pause();
  stage.Step();
  // A paused timeline lets go: x returns to the animator's 4 and y, which nothing else drives, to
  // the scene's 2.
  EXPECT_THAT(director.Owner().Position(), IsNear(Vec3(4, 2, 0)));
}

TEST(Timeline, TheOneStartedLastWinsAndEasesInFromThePoseItFinds) {
  Stage stage;
  stage.Load(R"(
- name: Dancer
  components:
    TimelineDirector#bow: {easeIn: 1, hold: true, timeline: {tracks: [{property: position.x, keys: [[0, 6]]}]}}
    TimelineDirector#idle: {playOnEnable: true, timeline: {loop: true, length: 1, tracks: [{property: position.x, keys: [[0, 2]]}]}}
)");
  stage.RunFor(1.5f);
  // The name alone finds the first of the two directors, which is the bow, while the idle one has
  // been playing since it was enabled.
  stage.Get<TimelineDirector>("Dancer").Play();
  stage.RunFor(0.5f);
  // Half of the ease of 1 second has passed, so x is half way from the idle pose at 2 to the bow's
  // 6.
  EXPECT_NEAR(stage.Find("Dancer").Position().x, 4, 0.01f);
  stage.RunFor(1);
  EXPECT_EQ(stage.Find("Dancer").Position().x, 6);
}

TEST(Particles, EmitAsConfiguredAndOutliveAStop) {
  Stage stage;
  stage.Load(R"(
- name: Burst
  components: {ParticleSystem: {burst: 20, lifetime: 2}}
  children: [{name: Stream, components: {ParticleSystem: {loop: true, rate: 30, lifetime: 2}}}]
)");
  auto& burst = stage.Get<ParticleSystem>("Burst");
  auto& stream = stage.Get<ParticleSystem>("Stream");
  // The child system plays and stops along with its parent.
  burst.Play();
  stage.RunFor(1.5f);
  burst.Stop();
  stage.RunFor(0.3f);
  EXPECT_EQ(burst.ParticleCount(), 20);
  // 30 per second for 1.5 seconds makes 45. The oldest are 1.8 seconds old here, within their
  // lifetime of 2, so the stop has ended emission and removed none.
  EXPECT_NEAR(stream.ParticleCount(), 45, 1);
  stage.RunFor(2);
  EXPECT_EQ(burst.ParticleCount() + stream.ParticleCount(), 0);
}

TEST(Particles, AreDrawnWhereTheyFlyInTheWorldAndOnACanvas) {
  // The camera shows 2 * 9.6 = 19.2 units on 192 pixels, so one unit is 10 pixels and the world's
  // origin falls on pixel (54, 96).
  Stage stage({.display = Display::OffScreen, .size = {108, 192}});
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {orthographic: true, orthographicSize: 9.6}}}
- {name: Spark, position: [-3, 0, 0], components: {ParticleSystem:
     {playOnEnable: true, burst: 1, lifetime: 2, shape: Cone, spread: 0, speed: 4, colors: ["#FF0000"]}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - {name: Confetti, rect: {at: [300, 0]}, components: {ParticleSystem:
         {playOnEnable: true, burst: 1, lifetime: 2, size: 100, gravity: [0, -800, 0], colors: ["#00FF00"]}}}
)");
  stage.RunFor(1);
  const Bitmap picture = stage.Screenshot();
  // After 1 second the spark has risen 4 units from x -3, which is 30 pixels left and 40 up, as
  // picture rows count downward.
  EXPECT_THAT(ToColor(picture.At(54 - 30, 96 - 40)), IsNear(Color{1, 0, 0}));
  // The confetti falls 800 / 2 = 400 canvas units in that second. Ten units make a pixel here, so
  // it is 30 pixels right and 40 down.
  EXPECT_THAT(ToColor(picture.At(54 + 30, 96 + 40)), IsNear(Color{0, 1, 0}));
  // A size of 100 is 10 pixels, 5 to each side of the centre, so 10 pixels further down there is
  // nothing.
  EXPECT_THAT(ToColor(picture.At(54 + 30, 96 + 50)), IsNear(kBlack));
}

}  // namespace
