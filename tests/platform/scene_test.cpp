/*
 * Loads small YAML scenes into a Stage, steps it frame by frame and checks what objects,
 * components and routines did. Probe writes its hooks and routine steps into the shared `heard`
 * list, which tests compare in order, while Ticker only counts its updates. Loading runs create
 * and enable, starts and updates need a Step, and destruction shows only after one more. Expected
 * errors are announced before the frame that raises them.
 */
#include "platform/base/clock.h"
#include "platform/data/types.h"
#include "platform/scene/scene_file.h"
#include "tests/support/test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> heard;
// Reading also empties the list, so each expectation covers only what was heard since the last
// one.
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

// Cross is 5 but second in the list, so code that mixed up position and value would fail the
// prefab test.
enum class Mood { Calm, Cross = 5 };

class Probe : public Component {
 public:
  // These strings are the keys that scene files use; `sise` is refused because no field is added
  // under that name.
  void Describe(Fields& fields) override {
    fields.Add("other", other);
    fields.Add("friends", friends);
    fields.Add("mood", mood);
    fields.Add("size", size);
    fields.Add("fails", fails);
  }

  Routine Count() {
    heard.push_back("one");
    co_await Wait::Seconds(0.5f);
    co_await Inner();
    heard.push_back("three");
  }

  Ref<Probe> other;
  std::vector<Ref<SceneObject>> friends;
  Mood mood = Mood::Calm;
  float size = 1;
  bool fails = false;

 private:
  Routine Inner() {
    heard.push_back("two");
    // Looked at again as frames pass, so a test lets the routine go on by raising `size` from
    // outside.
    co_await Wait::Until([this] { return size > 1; });
    // Thrown in the nested routine, this also ends Count, so "three" is never heard.
    if (fails) throw std::runtime_error("tripped");
  }

  void Hear(const char* hook) { heard.push_back(Owner().name + "." + hook); }
  void OnCreate() override { Hear("create"); }
  void OnEnable() override { Hear("enable"); }
  void OnStart() override { Hear("start"); }
  void OnDisable() override { Hear("disable"); }
  void OnDestroy() override { Hear("destroy"); }
};

class Ticker : public Component {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  bool fails = false;

 private:
  void OnFixedUpdate() override { ++fixedUpdates; }
  void OnUpdate() override {
    // Counted before the throw, so a failing update still adds one.
    ++updates;
    if (fails) throw std::runtime_error("tripped");
  }
};

class SceneTest : public testing::Test, public Stage {
 protected:
  // Types must be known by name before Load can read them. The Stage base is already built when
  // this body runs.
  SceneTest() { Types::Register<Probe, Ticker>(); }
};

TEST_F(SceneTest, HooksRunInHierarchyOrderAndDestructionWaitsForTheFrame) {
  Load(R"(
    - name: A
      components: {Probe: {}}
      children:
        - {name: Off, components: {Probe: {enabled: false}}}
        - {name: Asleep, active: false, components: {Probe: {}}}
    - {name: B, components: {Probe: {}}})");
  // A disabled component is created but not enabled, while one on an inactive object hears nothing
  // at all.
  EXPECT_THAT(TakeHeard(), ElementsAre("A.create", "A.enable", "Off.create", "B.create", "B.enable"));
  Step(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("A.start", "B.start"));

  const Ref<Probe> a = Get<Probe>("A");
  a->Owner().Destroy();
  // Destroy only marks the object; references stay good until the frame ends.
  EXPECT_TRUE(a);
  Step();
  // Off was never enabled, so it hears destroy without disable, and Asleep was never created, so
  // it hears neither.
  EXPECT_THAT(TakeHeard(), ElementsAre("A.disable", "A.destroy", "Off.destroy"));
  // A new object may reuse the old one's storage, and the old reference must not come to mean the
  // newcomer.
  SceneObject::Create("takes the freed slots").AddComponent<Ticker>();
  EXPECT_FALSE(a);
  EXPECT_THAT(FailureOf([&] { a->size = 2; }), HasSubstr("Probe"));
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  Load("[{name: Bad, components: {Ticker: {}}}, {name: Good, components: {Ticker: {}}}]");
  Get<Ticker>("Bad").fails = true;
  ExpectError("Test/Bad (Ticker): tripped");
  Step();
  // Stops Bad from failing again, which keeps its count at 1.
  Find("Bad").SetActive(false);
  Clock::timeScale = 2;
  RunFor(1);
  EXPECT_EQ(Get<Ticker>("Bad").updates, 1);
  // One Step and then 60 frames: the time scale does not change how often OnUpdate runs.
  EXPECT_EQ(Get<Ticker>("Good").updates, 61);
  // Fixed updates follow scaled time: one second at scale 2 gives 100, or 50 for each scaled
  // second.
  EXPECT_EQ(Get<Ticker>("Good").fixedUpdates, 100);
}

TEST_F(SceneTest, RoutinesWaitNestAndEndWithTheirComponent) {
  Load("[{name: A, components: {Probe: {}}}]");
  Probe& probe = Get<Probe>("A");
  Step();
  heard.clear();

  probe.StartRoutine(probe.Count());
  // Half a second is 30 frames at 60 a second, so after 29 the routine still waits; the next one
  // brings "two".
  Step(29);
  EXPECT_THAT(TakeHeard(), ElementsAre("one"));
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("two"));
  probe.size = 2;
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("three"));

  probe.StartRoutine(probe.Count());
  probe.SetEnabled(false);
  probe.SetEnabled(true);
  RunFor(1);
  // "one" comes before the disable because StartRoutine runs at once up to the first wait.
  // Disabling ends the routine for good: enabling again does not resume it.
  EXPECT_THAT(TakeHeard(), ElementsAre("one", "A.disable", "A.enable"));

  probe.fails = true;
  ExpectError("Test/A (Probe): tripped");
  probe.StartRoutine(probe.Count());
  RunFor(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("one", "two"));
}

TEST_F(SceneTest, PrefabsLinkWithinThemselvesAndTakeOverrides) {
  Load(R"(
    - {name: Plain, prefab: test/pair}
    - name: Changed
      prefab: test/pair
      layer: 3
      components: {Probe: {mood: Cross}}
      overrides:
        Inner: {position: [1, 2, 3], components: {Probe: {other: Plain/Inner}}})");
  // Each instance links to its own Inner, not to that of the other or of the prefab.
  EXPECT_EQ(Get<Probe>("Plain").other, &Get<Probe>("Plain/Inner"));
  EXPECT_EQ(Get<Probe>("Changed").other, &Get<Probe>("Changed/Inner"));
  EXPECT_EQ(Get<Probe>("Changed/Inner").other, &Get<Probe>("Plain/Inner"));
  EXPECT_EQ(Get<Probe>("Changed").mood, Mood::Cross);
  // Overriding `mood` alone leaves the prefab's other values in place.
  EXPECT_EQ(Get<Probe>("Changed").size, 4);
  EXPECT_EQ(Find("Changed/Inner").LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(Find("Changed/Inner").layer, 3);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndStillOutside) {
  Load(R"(
    - name: Outside
    - {name: Original, prefab: test/pair, components: {Probe: {friends: [Outside, Inner]}}})");
  // The copy becomes a child of its own original, so a search by name could confuse the two; hence
  // the checks go through `copy`.
  SceneObject& copy = Find("Original").Clone(&Find("Original"));
  const Probe& probe = copy.RequireComponent<Probe>();
  EXPECT_EQ(probe.size, 4);
  EXPECT_THAT(probe.friends, ElementsAre(&Find("Outside"), copy.Children().at(0)));
  EXPECT_EQ(&probe.other->Owner(), copy.Children().at(0));
}

TEST_F(SceneTest, BrokenFilesNameTheirLineAndLeaveNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"components: {Prone: {}}", "test.yaml:3: unknown component type 'Prone'"},
      {"components: {Probe: {sise: 1}}", "test.yaml:3: unknown field 'sise'"},
      {"components: {Probe: {size: big}}", "test.yaml:3: 'big' is not a number"},
      {"components: {Probe: {mood: Glad}}", "test.yaml:3: 'Glad' is not one of: Calm Cross"},
      {"components: {Probe: {other: Nobody}}", "test.yaml:3: there is no object 'Nobody'"},
      {"components: {Probe: {other: Fine}}", "test.yaml:3: 'Fine' has no Probe"},
      {"position: [1, 2]", "test.yaml:3: expected 3 numbers"},
      {"colour: red", "test.yaml:3: an object has no 'colour'"},
      {"prefab: test/none", "test.yaml:3: prefabs/test/none.yaml"},
      {"prefab: test/endless", "prefabs/test/endless.yaml:3: the prefab contains itself"},
      {"tag: [unclosed", "test.yaml:"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT(FailureOf([&] { Load(std::string("- name: Fine\n- name: Broken\n  ") + line); }), HasSubstr(message));
  }
  EXPECT_TRUE(Scene::AllObjects(Inactive::Include).empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(SceneTest, UnloadingSparesWhatWasMovedToThePersistentScene) {
  Scene& scene = Load(R"(
    - {name: Parent, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Kept, position: [0, 0, 1]}]})");
  const Ref<SceneObject> parent = Find("Parent");
  const Ref<SceneObject> kept = Find("Kept");
  kept->MoveToScene(Scene::Persistent());
  scene.Unload();
  // Unloaded objects too are gone only after a frame.
  Step();
  EXPECT_FALSE(parent);
  // Kept keeps its place in the world: its offset of 1 along z is doubled by the scale and turned
  // towards x, so 1 + 2 = 3.
  EXPECT_LT(glm::distance(kept->Position(), Vec3(3, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(kept->Forward(), kRight), 1e-5);
}

TEST(Math, EulerAnglesGoRoundZThenXThenY) {
  // Z takes right to up, X takes up to forward, and Y takes forward back to right; turning round X
  // first would end elsewhere.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5);
  // The last case looks straight along the vertical, where Y and Z turn round the same axis and
  // only a Z of 0 gives one answer.
  for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-80, 170, -100), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01);
  }
}

}  // namespace
