/*
 * Plays the steps that remove old lashes, add a strip and set single pieces, and checks what is
 * left on both eyes. Most tests make every treatment a chosen table of test levels, and the others
 * start at the first level that has the step. PlayUntil brings the player to a step and an eye,
 * with the left eye worked on before the right. The later tests skip the second eye at awkward
 * moments and hold the result against the same ExpectStrips, ExpectAllSixDone and ExpectResult as
 * a treatment played in full.
 */
#include "framework/ui/coins.h"
#include "framework/ui/guide_ui.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/old_lashes.h"
#include "game/eyelashes/soft_body.h"
#include "game/levels/level_funnel.h"
#include "game/screens/end_level_screen.h"
#include "game/screens/steps_bar.h"
#include "game/tools/adder.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

using enum VelmoraStates;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

constexpr EyeSide kEyes[] = {EyeSide::Left, EyeSide::Right};
// Seconds that a step may take for one eye, from its start to its end.
const auto kUnhurried = AllOf(Ge(5), Le(25));

/// Makes every treatment the one of that table in data/test/lash_levels.yaml.
void UseLevel(const std::string& table) { UseLevels("test/lash_levels#" + table); }

EyelashDataHolder& Data(EyeSide eye) { return Beautician::Lash(eye).EyelashDataHolder(); }
bool HasOldLashes(EyeSide eye) { return Data(eye).eyelashRemovingData.removableEyelashHolder->IsActive(); }
const auto& Spots(EyeSide eye) {
  return Data(eye).EyelashRingStateData.eyelashPieceColliderHolder->eyelashPieceColliders;
}

SkinnedMeshRenderer& Strip(EyeSide eye) {
  // The cast is to a reference, so a renderer of another kind throws here instead of giving a null
  // that fails later.
  return dynamic_cast<SkinnedMeshRenderer&>(*Treatment().ToolAdderTweezer->GetEyelashData(eye).extensionRenderer);
}

/// The names of the pieces that show on an eye, from the inner corner out.
std::vector<std::string> Pieces(EyeSide eye) {
  std::vector<std::string> names;
  for (const auto& spot : Spots(eye)) {
    for (const auto* piece : spot->Owner().GetComponentsInChildren<EyelashPieceOfRingState>()) {
      // A piece counts only when it sits exactly on its spot, at local position zero. One that is
      // still moving into place is left out. Names may repeat, as in Fan, Bow, Bow.
      if (piece->IsActiveAndEnabled() && piece->Owner().LocalPosition() == Vec3(0))
        names.push_back(piece->Owner().name);
    }
  }
  return names;
}

/// Both eyes wear that strip in place of their own lashes, each the mirror image of the other.
void ExpectStrips(int extension) {
  const auto look = Assets::Load<const ExtensionUpgradeType>("extensions#" + std::to_string(extension));
  for (const EyeSide eye : kEyes) {
    EXPECT_TRUE(Strip(eye).IsActiveAndEnabled());
    EXPECT_EQ(Strip(eye).SharedMaterial()->GetTexture("_MainTex"), look->material->GetTexture("_MainTex"));
    // The strip takes the place of the natural lashes, so these must be hidden while their bones
    // still lead: the strip's bones have to match them one by one.
    EXPECT_FALSE(Beautician::Lash(eye).SkinnedMeshRenderer().IsActiveAndEnabled());
    for (size_t i = 0; i < Strip(eye).bones.size(); ++i) {
      EXPECT_LT(glm::distance(Strip(eye).bones[i]->Position(), Beautician::Lash(eye).Bones[i]->Position()), 1e-4f) << i;
    }
  }
  // Takes a posed vertex into the space of the head and flips x by the side of the eye. Points at
  // 0.03 and -0.03 then come out the same, so mirrored strips can be compared directly.
  const auto onHead = [](EyeSide eye, size_t vertex) {
    const Vec3 point = Strip(eye).Owner().TransformPoint(Strip(eye).PosedMesh()->Data().positions[vertex]);
    return Beautician::Client().HeadBone().InverseTransformPoint(point) * Vec3(Outward(eye), 1, 1);
  };
  // Vertices are compared by index, which relies on both meshes listing them in the same order.
  // ASSERT stops at the first mismatch instead of reporting thousands.
  for (size_t vertex = 0; vertex < Strip(EyeSide::Left).mesh->Data().positions.size(); ++vertex) {
    ASSERT_LT(glm::distance(onHead(EyeSide::Left, vertex), onHead(EyeSide::Right, vertex)), 5e-4f) << vertex;
  }
}

TEST(Playtest, Removing) {
  Beautician player({.firstLevelWith = RemovingState});
  player.WaitForClient();
  player.Wait(3);
  player.Shot("arrived");
  for (const EyeSide eye : kEyes) {
    player.PlayUntil(RemovingState, eye);
    const double began = Clock::Now();
    const Tool_RemoverTweezer& tweezers = *Treatment().ToolRemoverTweezer;
    player.WaitUntil("the tweezers", [&] { return tweezers.IsActivated; });
    player.Shot("before");
    EXPECT_TRUE(HasOldLashes(eye));

    player.WorkUntil([&] { return tweezers._colliderObject->brushedEyelashCount >= 6; });
    player.Shot("during");
    player.PlayStep();
    EXPECT_THAT(Clock::Now() - began, kUnhurried);
    player.Wait(0.9f);
    player.Shot("after");
    EXPECT_FALSE(HasOldLashes(eye));
    EXPECT_FALSE(player.Sees("RemoverTweezers"));
    const SkinnedMeshRenderer& face = player.Client().faceWithBlendShapes->SkinnedMeshRenderer();
    // Pulling at lashes tugs at the face through shapes 0 to 16. All seventeen must be back at
    // zero, or her face would stay distorted after the step.
    for (int tug = 0; tug <= 16; ++tug) EXPECT_EQ(face.BlendShapeWeight(tug), 0) << tug;
  }
}

TEST(Playtest, Adding) {
  Beautician player;
  UseLevel("Extensions");
  for (const EyeSide eye : kEyes) {
    player.PlayUntil(AddingState, eye);
    const double began = Clock::Now();
    // The ratio adds up over the treatment, so the value from before the step is kept and only the
    // gain is checked.
    const float score = VelmoraGameStateManager::Instance->tempSuccessRatio;
    player.Wait(0.6f);
    player.Shot("before");
    EXPECT_TRUE(player.Sees("StripReminder"));

    // She wants strip 1, and gets it only on the right.
    PickLashes(player, "LongEyelashBar", eye == EyeSide::Left ? 4 : 1);
    player.Wait(0.7f);
    player.Shot("brought");
    player.WorkUntil([] { return Treatment().ToolAdderTweezer->_colliderObject->LaidBoneCount() >= 8; });
    player.Shot("during");
    player.PlayStep();
    EXPECT_THAT(Clock::Now() - began, kUnhurried);
    // Strip 4 is not the one she wants and brings 30. Strip 1 is, and brings 100.
    EXPECT_EQ(VelmoraGameStateManager::Instance->tempSuccessRatio - score, eye == EyeSide::Left ? 30 : 100);
    player.Wait(1.4f);
    player.Shot("after");
    EXPECT_TRUE(Strip(eye).IsActiveAndEnabled());
    for (const char* gone : {"AdderTweezers", "LongEyelashBar", "StripReminder"})
      EXPECT_FALSE(player.Sees(gone)) << gone;
  }
}

TEST(Playtest, AddingWithoutTheBar) {
  Beautician player({.player = {.frameRate = 20}});
  UseLevel("WithoutBar");
  player.TapToStart();
  EXPECT_FALSE(player.Sees("LongEyelashBar"));
  player.PlayTreatment();
  // With no bar there is nothing to pick, and both eyes still have to end up with strip 7 and earn
  // all three stars.
  ExpectStrips(7);
  EXPECT_EQ(EndLevelScreenController::numberOfStars, 3);
}

TEST(Playtest, OneByOne) {
  Beautician player({.firstLevelWith = OneByOneState});
  for (const EyeSide eye : kEyes) {
    player.PlayUntil(OneByOneState, eye);
    const double began = Clock::Now();
    const Tool_Ring& ring = *Treatment().ToolRing;
    player.Wait(1.1f);
    player.Shot("before");
    EXPECT_TRUE(player.Sees("GlueHand"));

    PickLashes(player, "EyelashPieceBar", 1);
    player.WaitUntil("the glue", [&] { return ring.havePiece; });
    player.Shot("dipped");
    // The hand waits where the ring comes back to with its piece, rather than going down to the glue with it.
    const KZ_Guide_GuideWithTypeUI& guide = KZ_Guide_GuideWithTypeUI::Instance();
    // The target is the place to which the ring returns, not the ring, which is down at the glue
    // at this moment.
    EXPECT_EQ(guide.HandTarget(), ring.EyelashInOutToolData.inPosition.Get());
    // Its stroke, copied from where the ring rests, takes the piece's root onto a spot.
    const auto& way = guide.handAnimator->Owner().Find("Path")->RequireComponent<KZ_Guide_HandPath>();
    // Waits for the drawn path to be complete, so that the stroke recorded next is not cut short.
    player.WaitUntil("the ring", [&] { return ring.IsActivated && way.share == 1; });
    player.Shot("shown");
    const std::vector<Vec2> stroke = player.WatchHand();
    // The recorded stroke is replayed from the ring's own place on the screen until the piece has
    // left it. If the hand pointed anywhere but at a spot, the count below would not reach 1.
    player.Copy(stroke, Player::OnScreen(ring.Owner().Position()), [&] { return !ring.havePiece; });
    EXPECT_EQ(ring.addedPieceCount, 1);
    // The count must still be 1 when the ring is back in use, so the picture shows the second
    // piece on its way.
    player.WorkUntil([&] { return ring.addedPieceCount == 1 && ring.IsActivated; });
    player.Shot("during");
    player.WorkUntil([&] { return ring.addedPieceCount == 3; });
    player.Wait(0.9f);
    player.Shot("after");
    // The hand took the first to the spot nearest to the ring, and the others went on from the inner corner out.
    EXPECT_THAT(Pieces(eye), ::testing::ElementsAre("Fan", "Bow", "Bow"));
    EXPECT_FALSE(player.Sees("EyelashPieceBar"));
    // The third piece ends the step by itself, with no tap on Okay, at most 0.2 seconds after the
    // wait above.
    player.WaitUntil(
        "the step's end", [&] { return player.StepEnded(); }, 0.2f);
    EXPECT_THAT(Clock::Now() - began, kUnhurried);
  }
  player.Wait(1.1f);
  EXPECT_FALSE(player.Sees("GlueHand"));
  player.Wait(1);
  player.Shot("finished");
}

/// What the treatment that has just been won came to.
void ExpectResult(Beautician& player, int dots, int coins, int stars) {
  // The bar may be hidden once the treatment is won, so inactive ones are searched too.
  const auto& bar = *Scene::FindComponents<EyelashStateBar>(Inactive::Include).at(0);
  EXPECT_EQ(std::ssize(bar.uiDotsBarElements), dots);
  for (const auto& dot : bar.uiDotsBarElements) EXPECT_TRUE(dot->full->IsActive());
  const auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  // Coins that have been earned but not yet added to the total sit in the cache, so the two are
  // summed.
  EXPECT_EQ(wallet.TotalCoins() + wallet.coinsInCache, coins);
  EXPECT_EQ(EndLevelScreenController::numberOfStars, stars);
  for (const ToolBase* tool : player.Find("Treatment/Steps").GetComponentsInChildren<ToolBase>())
    ADD_FAILURE() << tool->Owner().name << " is still out";
}

/// What the six lash steps must leave on both eyes, however the right one came by it.
void ExpectAllSixDone() {
  // Compares the right eye with the left as well as with fixed values, because a skipped or
  // unplayed right eye gets its look from the left one.
  ExpectStrips(1);
  EXPECT_EQ(Pieces(EyeSide::Left).size(), 3);
  EXPECT_EQ(Pieces(EyeSide::Right), Pieces(EyeSide::Left));
  for (const EyeSide eye : kEyes) {
    EXPECT_FALSE(HasOldLashes(eye));
    EXPECT_FALSE(Data(eye).eyelashCleaningData.dirtyThings->IsActive());
    EXPECT_FALSE(Data(eye).eyelashCleaningData.cleaningBubbles->IsActive());
    const SkinnedMeshRenderer& lashes = Beautician::Lash(eye).SkinnedMeshRenderer();
    // The curler's shape must be at 100 and every other shape at 0, so nothing of the other tools'
    // work may be left on the lashes.
    for (int shape = 0; shape < lashes.BlendShapeCount(); ++shape)
      EXPECT_EQ(lashes.BlendShapeWeight(shape), shape == Eyelash::kCurlerShape ? 100 : 0) << shape;
  }
  FaceWithBlendshapes& face = *Beautician::Client().faceWithBlendShapes;
  EXPECT_EQ(face.GetInstantiatedMaterial()->GetTexture("_OriginalTexture"), face.FaceScarHandler().CleanTexture);
}

TEST(Playtest, OneEye) {
  // With two_eyes off the player works on one eye, and the other has to come out the same without
  // any step of its own. There is then nothing to skip, so the skip button must not appear.
  Beautician player({.player = {.flags = {{"two_eyes", false}}, .frameRate = 20}});
  UseLevel("AllSix");
  player.TapToStart();
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("finished");
  EXPECT_EQ(LogCount("Showing skip button"), 0);
  ExpectAllSixDone();
  ExpectResult(player, 6, 700, 3);
}

TEST(Playtest, SkipSecondEye) {
  Beautician player({.player = {.frameRate = 20}});
  UseLevel("AllSix");
  player.PlayUntil(RemovingState, EyeSide::Right);
  player.Wait(1);
  player.Shot("before");
  player.TapOn("SkipSecondEye");
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("finished");
  ExpectAllSixDone();
  // The start and each finished entry pay, and a skipped one does not.
  ExpectResult(player, 6, 700, 3);
}

TEST(Playtest, SkipOfALaterRunSparesWhatIsDoneAndCallsOffItsTool) {
  Beautician player({.player = {.frameRate = 20}});
  UseLevel("TwoRuns");
  player.PlayUntil(CleaningState, EyeSide::Right);
  player.TapOn("SkipSecondEye");
  // Forty frames at 20 a second are two seconds. Each frame is looked at, since a spray that came
  // up briefly and left again would be missed by a single check at the end.
  for (int frame = 0; frame < 40; ++frame, player.Wait(player.FrameSeconds()))
    ASSERT_FALSE(player.Sees("Cleaning/Spray")) << frame;
  player.PlayTreatment();
  ExpectAllSixDone();
  // Twelve payments of 100: the start, seven entries on the left eye and the four on the right eye
  // that were finished before the skip.
  ExpectResult(player, 7, 1200, 3);
}

TEST(Playtest, SkipWhileTheOtherStripIsOnItsWay) {
  Beautician player({.player = {.frameRate = 144}});
  UseLevel("StripFirst");
  player.PlayUntil(OneByOneState);
  player.WorkUntil([] { return Treatment().ToolRing->addedPieceCount == 1; });
  // Okay ends the step after a single piece, so one piece is also what the right eye must be given
  // later.
  player.TapOn("Okay");
  player.PlayUntil(AddingState, EyeSide::Right);
  PickLashes(player, "LongEyelashBar", 2);
  // Strip 2 has been picked for the right eye but is not on yet. The skip must win over it, and
  // both eyes must wear strip 1 from the left.
  player.TapOn("SkipSecondEye");
  player.Wait(0.1f);
  player.PlayTreatment();
  ExpectStrips(1);
  EXPECT_EQ(Pieces(EyeSide::Left).size(), 1);
  EXPECT_EQ(Pieces(EyeSide::Right), Pieces(EyeSide::Left));
  ExpectResult(player, 2, 300, 3);
}

TEST(Playtest, SkipWhileAPieceIsInTheGlue) {
  Beautician player({.player = {.frameRate = 20}});
  UseLevel("Pieces");
  player.PlayUntil(OneByOneState, EyeSide::Right);
  // The left eye's step ended just now, and its tidying up must leave this one alone.
  PickLashes(player, "EyelashPieceBar", 0);
  EXPECT_TRUE(player.Sees("GlueHand"));
  player.TapOn("SkipSecondEye");
  player.Wait(2);
  // The ring was down at the glue when the skip came. It must not come back with its piece
  // afterwards, and the bar must be gone as well.
  EXPECT_FALSE(Treatment().ToolRing->IsActivated);
  EXPECT_FALSE(player.Sees("EyelashPieceBar"));
  player.PlayTreatment();
  EXPECT_EQ(Pieces(EyeSide::Right), Pieces(EyeSide::Left));
  // One step makes one dot, and the start and the left eye's entry make 200 coins.
  ExpectResult(player, 1, 200, 3);
}

}  // namespace
