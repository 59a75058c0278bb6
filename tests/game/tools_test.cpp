/*
 * Drives the beautician's tools on a seated client: flying in and out, baking make-up, waiting
 * above lashes, guiding the hand and sharing a ratio among poses. The fixture stops short of
 * starting the treatment, so tests call the tools themselves. Offer prepares a tool, and BringIn
 * also activates it and runs the clock past its flight. Many checks concern timers that outlive
 * the action that set them, so the order of the calls and the seconds between them matter.
 */
#include "framework/events/events.h"
#include "framework/ui/coins.h"
#include "framework/ui/guide_ui.h"
#include "game/character/face.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/tool_places.h"
#include "game/tools/curler.h"
#include "game/tools/lash_brush.h"
#include "game/tools/make_up.h"
#include "game/tools/pose_chain.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/make_up_base.h"
#include "tests/support/beautician.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

/// A seated client whose treatment has not begun, so that the tools are the test's to drive.
class Tools : public ::testing::Test {
 protected:
  Tools() { salon.WaitForClient(); }

  // The parent is switched on first, because a tool under an inactive parent would stay inactive
  // in the hierarchy.
  void Offer(ToolBase& tool) {
    tool.Owner().Parent()->SetActive(true);
    ToolHelper::PrepareTool(tool, EyeSide::Left);
  }

  void BringIn(ToolBase& tool) {
    Offer(tool);
    tool.ActiveTheTool(nullptr);
    salon.RunFor(ToolBase::kFlightSeconds + 0.1f);
    // ASSERT_TRUE returns from the function it stands in, so this one must return void, and a
    // failure here does not end the calling test.
    ASSERT_TRUE(tool.IsActivated);
  }

  ToolMakeUpBase& GlitterBrush() {
    ToolMakeUpBase& brush = *Treatment().eyelidMakeUpStateHolder->glitterTool;
    // The look is chosen before the brush is activated, so that the brush has something to paint
    // with from its first frame.
    brush.CurrentUpgrade = Assets::Load<const MakeUpUpgradeBase>("looks/glitters#Gold");
    return brush;
  }

  Beautician salon{{.player = {.frameRate = 20}}};
};

TEST_F(Tools, OneThatIsCalledBackWhileLeavingStaysInSight) {
  // A make-up tool hides sooner than the others, by a timer of its own.
  for (ToolBase* tool : std::initializer_list<ToolBase*>{&*Treatment().ToolLashCurler, &GlitterBrush()}) {
    BringIn(*tool);
    tool->DeactivateTheTool();
    // The call back comes while the tool is still leaving. BringIn then runs a whole flight and
    // more, so a hiding timer left over from the first leave would go off before the check.
    salon.RunFor(0.2f);
    BringIn(*tool);
    EXPECT_TRUE(tool->IsActiveAndEnabled()) << tool->Owner().name;
  }
}

TEST_F(Tools, ACompletionThatComesAfterTheStepHasEndedCountsForNothing) {
  salon.TapToStart();
  VelmoraGameStateManager& treatment = *VelmoraGameStateManager::Instance;
  // What a completion can change is compared as one tuple: the current step, the success ratio and
  // the coins not yet paid out.
  const auto standing = [&] {
    return std::tuple(treatment.CurrentStateData(), treatment.tempSuccessRatio,
                      KZ_Coinsystem_CoinManager::Instance().coinsInCache);
  };
  const auto before = standing();
  treatment.NextState(1, 1);
  const auto after = standing();
  // The first completion must count, or the equality at the end would prove nothing.
  EXPECT_NE(after, before);
  salon.RunFor(0.5f);
  treatment.NextState(1, 1);
  // Two more seconds give a delayed effect of the second completion time to show itself.
  salon.RunFor(2);
  EXPECT_EQ(standing(), after);
}

TEST_F(Tools, AnAutoCompletionBakesItsSetUnlessTheSetOrTheClientIsGone) {
  // Longer than the wait before an auto-completion, so one run of this length takes in any that is
  // pending.
  constexpr float kBeyondAutoCompletion = 5.5f;
  ToolMakeUpBase& brush = GlitterBrush();
  FaceWithBlendshapes& face = brush.FaceWithBlendShapes();
  const auto finishALook = [&] {
    BringIn(brush);
    brush.DeactivateTheTool();
    // The set is fetched after the tool has left, when its auto-completion is already pending, and
    // is kept so that its end can be seen later.
    return face.GetPaintableTextureForSlot(brush.GetSlotData());
  };

  const auto baked = finishALook();
  salon.RunFor(kBeyondAutoCompletion);
  EXPECT_TRUE(baked->IsGone());
  EXPECT_EQ(LogCount("Deactivating textures"), 1);

  // An undo clears the set under the auto-completion, which must leave the set of the next try alone.
  const auto cleared = finishALook();
  // The brush comes back before its auto-completion, the undo clears the set, and the second
  // BringIn begins a new one. The run below then passes the time at which the first
  // auto-completion was due.
  BringIn(brush);
  brush.DeactivateForClearMakeUp();
  BringIn(brush);
  salon.RunFor(kBeyondAutoCompletion);
  // Removing a set that is already cleared must not touch the new one in the same slot, so the
  // count stays at 1.
  cleared->RemovePaintableTextures();
  EXPECT_EQ(face.GetPaintableTextureUsingCount(brush.GetSlotData()), 1);
  EXPECT_EQ(face.CurrentPaintableTexturesData.size(), 1);

  brush.DeactivateTheTool();
  salon.Client().Owner().Destroy();
  salon.RunFor(kBeyondAutoCompletion);
  // Three looks were finished but one was baked: the second lost its set and the third its client.
  EXPECT_EQ(LogCount("Deactivating textures"), 1);
}

TEST_F(Tools, TheSpraysIntroductionLeavesItsBubblesAndCallsTheTweezers) {
  // The tweezers are prepared but not called yet, so their appearance later is the work of the
  // introduction.
  Offer(*Treatment().ToolRemoverTweezer);
  salon.Load(R"(
- name: Intro
  components: {KZ_Objects_Spray: {_sprayObject: Can, _splashEffect: Splash, _bubbles: Suds}}
  children: [{name: Can}, {name: Splash, active: false}, {name: Suds, active: false}]
)");
  EXPECT_EQ(salon.Find("Intro/Can").LocalScale(), Vec3(0));

  KZ_Events_Objects_Spray::Send();
  salon.RunFor(0.7f);
  EXPECT_TRUE(salon.Sees("Splash"));
  EXPECT_FALSE(salon.Sees("RemoverTweezers"));
  salon.RunFor(0.8f);
  EXPECT_FALSE(salon.Sees("Intro"));
  // Suds was loaded as a child of Intro and is still seen after Intro has gone, so it must have
  // been moved out from under it.
  EXPECT_TRUE(salon.Sees("Suds") && salon.Sees("RemoverTweezers"));
  EXPECT_FLOAT_EQ(salon.Find("Suds").Position().x, 0.14f);
}

TEST_F(Tools, TheBrushWaitsAboveTheLowestGroupStillTangled) {
  Tool_EyelashBrush& brush = *Treatment().toolEyelashBrush;
  BringIn(brush);
  const auto& above = salon.Lash(EyeSide::Left).eyelashToolDataProvider->brushingData.eyebrowClosestTransforms;
  // Groups finish in any order, and the finger lifts wherever a stroke ended: here above the highest group, which is
  // nearer than the lowest. The last group listed is never struck off.
  const std::vector<std::pair<int, int>> finishedThenAbove = {{5, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 4}, {4, 4}};
  for (const auto& [finished, waitsAbove] : finishedThenAbove) {
    // The brush remembers the groups from earlier rounds. After 5, 0, 3, 1 and 2 the lowest one
    // left is 4, and finishing 4 as well leaves it there.
    brush.FindSmallestUnbrushedEyelash(finished);
    brush.Owner().SetLocalPosition(above.back()->LocalPosition());
    const Vec2 on = Player::OnScreen(brush.Owner().Position());
    // The press lands on the brush itself and is held past its apply time, so that the release
    // ends a real stroke and sends the brush to its waiting place.
    salon.Press(on);
    salon.Wait(brush.toolApplyTime + 0.1f);
    salon.Release();
    salon.RunFor(0.4f);
    EXPECT_LT(glm::distance(brush.Owner().LocalPosition(), above.at(waitsAbove)->LocalPosition()), 1e-4f)
        << "after group " << finished;
  }
}

TEST_F(Tools, TheRingComesBackToItsPlaceWithItsHandForEveryPiece) {
  constexpr float kThereAndBack = 1 + ToolBase::kFlightSeconds + 0.1f;
  Tool_Ring& ring = *Treatment().ToolRing;
  Offer(ring);
  for (int piece = 0; piece < Tool_Ring::kPiecesPerEye; ++piece) {
    ring.CreateSelectedPiece(piece % 2);
    // The place is read anew for each piece, after the piece is made and before the flight, so the
    // check follows a place that differs from piece to piece.
    const Vec3 in = ring.EyelashInOutToolData.inPosition->Position();
    ring.ActiveTheTool(nullptr);
    salon.RunFor(kThereAndBack);
    ASSERT_TRUE(ring.IsActivated && ring.havePiece);
    EXPECT_LT(glm::distance(ring.Owner().Position(), in), 1e-4f) << "piece " << piece;
    EXPECT_EQ(KZ_Guide_GuideWithTypeUI::Instance().HandTarget(), &ring.Owner()) << "piece " << piece;
    // As if it had been laid: the ring flies out for the next pick.
    ++ring.addedPieceCount;
    ring.havePiece = false;
    // The pointer is emptied before the piece is destroyed, so the ring never holds a piece that
    // is gone.
    std::exchange(ring.pickedEyelashPiece, nullptr)->Destroy();
    ring.DeactivateTheTool();
    salon.RunFor(ToolBase::kFlightSeconds + 0.1f);
  }
}

TEST_F(Tools, TheSwipeGuidePointsTowardTheEyesOuterCorner) {
  struct Sent {
    TypeOfGuide gesture;
    Vec2 at;
    float size;
    bool dots;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;
  KZ_Events_SetGuideEvent::Subscribe(&*Treatment().toolEyelashBrush,
                                     [&](TypeOfGuide gesture, Vec2 at, float size, bool dots) {
                                       sent.push_back({gesture, at, size, dots});
                                     });
  // The client faces the viewer, so the left eye is on the right of the picture and its outer
  // corner lies further right.
  EXPECT_EQ(GuidesHelper::ShowSwipeOutside(EyeSide::Left), TypeOfGuide::HandLeftToRight);
  EXPECT_EQ(GuidesHelper::ShowSwipeOutside(EyeSide::Right), TypeOfGuide::HandRightToLeft);
  EXPECT_THAT(sent, ElementsAre(Sent{TypeOfGuide::HandLeftToRight, Vec2(0), 1, true},
                                Sent{TypeOfGuide::HandRightToLeft, Vec2(0), 1, true}));
}

TEST(PoseChain, SharesTheRatioOutByWeight) {
  WeightController<TransformWeight> chain;
  for (const float weight : {1, 1, 2}) chain.weights.emplace_back().weight = weight;
  const auto ratiosAt = [&](float ratio) {
    chain.currentRatio = ratio;
    chain.CalculateWeights();
    return std::vector{chain.weights[0].currentRatio, chain.weights[1].currentRatio, chain.weights[2].currentRatio};
  };
  // The weights add up to 4, so 0.6 is worth 2.4: the first two poses take 1 each and the third
  // gets 0.4 / 2 = 0.2. The current value is the index of the pose being filled.
  EXPECT_THAT(ratiosAt(0.6f), ElementsAre(1, 1, FloatEq(0.2f)));
  EXPECT_EQ(chain.currentValue, 2);
  // 0.125 is worth 0.5, all of it for the first pose. The later ones must fall back to 0 from the
  // values of the call before.
  EXPECT_THAT(ratiosAt(0.125f), ElementsAre(0.5f, 0, 0));
  EXPECT_EQ(chain.currentValue, 0);
}

}  // namespace
