/*
 * Exercises the core helpers: singletons, the state processor, delayed calls, smoothed values,
 * scene cleaning and a few list and position utilities. The singleton, state and delay tests write
 * what happens into one shared list of strings and compare it as a whole, so the order of calls is
 * checked along with their number. The fixture is itself a stage, which lets its tests load scenes
 * and run frames directly.
 */
#include "framework/core/collections.h"
#include "framework/core/delays.h"
#include "framework/core/scene_preparer.h"
#include "framework/core/spatial.h"
#include "framework/core/speed_calculator.h"
#include "framework/core/state_machine.h"
#include "platform/data/types.h"
#include "tests/support/test.h"

using testing::ElementsAre;

namespace {

// ElementsAre compares the whole list, so a test that uses it needs it empty at the start.
std::vector<std::string> calls;

class Keeper : public KZ_Patterns_SingletonMono<Keeper> {
  void UseThisInsteadOfAwake() override { calls.push_back("init " + Owner().name); }
};

template <char Letter>
class State : public KZ_StateSystem_BehaviourProcess {
  // The std::string in the middle makes this a joining of text, such as "A enter"; a char plus a
  // literal would be pointer arithmetic.
  void Note(const char* call) { calls.push_back(Letter + std::string(" ") + call); }
  void InitState() override { Note("init"); }
  void OnEnter() override { Note("enter"); }
  void OnExit() override { Note("exit"); }
  void SubscribeEvents() override { Note("subscribe"); }
};

class CoreTest : public testing::Test, public Stage {};

TEST_F(CoreTest, AManagerExistsOnceAndIsMadeAnewAfterItsScene) {
  Types::Register<Keeper>();
  // Two Keepers are loaded but one root is left, and the second is dropped without its init call.
  // After the unload the first Instance() makes a new object, named after the class.
  Scene& scene = Load("[{name: First, components: {Keeper: {}}}, {name: Second, components: {Keeper: {}}}]");
  EXPECT_EQ(scene.Roots().size(), 1u);
  scene.Unload();
  Step();
  EXPECT_TRUE(Keeper::IsNull());
  EXPECT_EQ(&Keeper::Instance(), &Keeper::Instance());
  EXPECT_THAT(calls, ElementsAre("init First", "init Keeper"));
}

TEST_F(CoreTest, AStateIsLeftOnceAndTheLastRequestWins) {
  auto& host = SceneObject::Create("Host").AddComponent<KZ_StateSystem_BehaviourProcessor>();
  host.SetBehaviour<State<'A'>>();
  // The exchange empties the list, so the check at the end covers just what follows the first
  // state.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("A init", "A enter", "A subscribe"));

  host.SetBehaviour<State<'B'>>(0.5f);
  host.SetBehaviour<State<'C'>>(1);
  // At 0.9 s the moment for B is past, yet no state is current: the request for C replaced it. C
  // begins by 1.1 s, and disabling the host exits it once.
  RunFor(0.9f);
  EXPECT_EQ(host.CurrentBehaviour(), nullptr);
  RunFor(0.2f);
  host.SetEnabled(false);
  Step();
  EXPECT_THAT(calls, ElementsAre("A exit", "C init", "C enter", "C subscribe", "C exit"));
  EXPECT_TRUE(host.Owner().Children().empty());
}

TEST_F(CoreTest, DelayedCallsDieWithTheirComponentButNotOnTheSharedHost) {
  auto& caller = SceneObject::Create("Caller").AddComponent<Component>();
  // The closure keeps the bare pointer, which is fine for string literals because they live as
  // long as the program.
  const auto note = [](const char* text) { return [text] { calls.push_back(text); }; };
  DelayUtility::DelayedCall(&caller, 0.5f, note("cut off"));
  KZ_Utility_FunctionDelayUtility::CallDelayed([] { return "shared"; }, 0.5f, [](auto text) { calls.push_back(text); });
  KZ_Utility_FunctionDelayUtility::CallDelayed(note("at once"), 0);
  EXPECT_THAT(calls, ElementsAre("at once"));
  // Deactivating the caller kills its pending call, and a call asked for while it is inactive does
  // not start later either. The call without an owner still arrives, passing the first function's
  // result to the second.
  caller.Owner().SetActive(false);
  DelayUtility::DelayedCall(&caller, 0.1f, note("never begun"));
  caller.Owner().SetActive(true);
  RunFor(1);
  EXPECT_THAT(calls, ElementsAre("at once", "shared"));
}

TEST_F(CoreTest, SmoothersArriveWithoutPassingTheTarget) {
  for (const auto type : {SpeedCalculatorType::SmoothDamp, SpeedCalculatorType::Linear, SpeedCalculatorType::Direct}) {
    KZ_SpeedCalculator value;
    value.speedCalculatorType = type;
    value.targetValue = 1;
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      value.Update();
      ASSERT_LE(value.CurrentValue(), 1);
    }
    EXPECT_TRUE(value.IsOnTarget(0.01f)) << EnumName(type);
  }
  // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
  EXPECT_THAT((std::vector{RoundToInt(2.5f), RoundToInt(3.5f), RoundToInt(-1.5f)}), ElementsAre(2, 4, -2));
}

TEST_F(CoreTest, AScenePreparerCleansItsOwnSceneAtItsMomentOrOnAKey) {
  Load("[{name: OtherEye, components: {Camera: {}}}]");
  const Scene& scene = Load(R"(
    - {name: Eye, components: {Camera: {}}}
    - {name: Lamp, components: {Light: {}}}
    - name: Preparer
      components:
        KZ_SceneManagement_ScenePreparer: {executeTime: Start, cleanCamera: true}
        KZ_Execute_KeyPressedCallbackExecutor: {keyCode: Space, callbacks: [Again]}
    - {name: Again, components: {KZ_SceneManagement_ScenePreparer: {}}})");
  const Ref<SceneObject> otherEye = Find("OtherEye"), eye = scene.Roots().front(), lamp = Find("Lamp");
  Step();
  EXPECT_FALSE(eye);
  EXPECT_TRUE(otherEye);

  // Any preparer goes by the settings of the scene's first.
  Get<KZ_SceneManagement_ScenePreparer>("Preparer").cleanLights = true;
  // Changing the setting cleans nothing by itself, as the Start moment is over. The lamp goes when
  // Space calls Again, which has no settings of its own.
  Step();
  EXPECT_TRUE(lamp);
  Input::FeedKey(KeyCode::Space, true);
  Step();
  EXPECT_FALSE(lamp);
}

TEST(Utilities, ListsGoRoundAndTiesGoToTheFirst) {
  std::vector list{10, 11, 12};
  // Indices wrap both ways over three items: 5 - 3 = 2 and -4 + 6 = 2 both give 12, and 3 - 3 = 0
  // gives 10.
  for (const auto& [index, item] : std::map<int, int>{{5, 12}, {-1, 12}, {-4, 12}, {3, 10}}) {
    EXPECT_EQ(KZ_Utility_CollectionHelper::GetModularItem(list, index), item);
  }
  list.clear();
  EXPECT_THROW(KZ_Utility_CollectionHelper::GetModularItem(list, 0), std::out_of_range);
  // The tied pair at distance 1 keeps its input order ahead of the one at distance 2, and asking
  // for five out of three returns three.
  EXPECT_THAT(KZ_Utility_PositionHelper::FindNearest({2.0f * kUp, kRight, kForward}, Vec3(0), 5),
              ElementsAre(kRight, kForward, 2.0f * kUp));
}

}  // namespace
