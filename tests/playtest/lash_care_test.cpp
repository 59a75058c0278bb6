/*
 * Plays brushing, cleaning and mascara with the tools themselves and reads the outcome from the
 * lashes: blend shapes for tangles, raised bubbles for foam, and texture pixels for colour. Most
 * tests pick a level table, play up to a step, wait until its tool can be taken, make a few
 * strokes by hand and let PlayStep do the rest. Others copy the hint's hand, or skip the second
 * eye and check that it gets what was done to the first.
 */
#include "framework/ui/guide_ui.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/grime.h"
#include "game/screens/end_level_screen.h"
#include "game/tools/cleaning_brush.h"
#include "game/tools/cleaning_spray.h"
#include "game/tools/lash_brush.h"
#include "game/tools/mascara.h"
#include "game/treatment/painting.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

using enum VelmoraStates;
using enum EyeSide;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

void UseLevel(const std::string& table) { UseLevels("test/lash_care_levels#" + table); }

// Being activated is not enough, as a tool can be active and not yet ready to be taken. A stroke
// begun before canTap could be lost, and the test would blame the lashes.
void WaitFor(Beautician& player, const ToolBase& tool) {
  player.WaitUntil("the tool", [&] { return tool.IsActivated && tool.canTap; });
  player.Wait(0.5f);
}

// One weight for each group of lashes, 100 while tangled and 0 once brushed. It relies on the
// first blend shapes of the mesh being the groups, in their order.
std::vector<float> Tangles(EyeSide eye) {
  std::vector<float> weights;
  for (int group = 0; group < Eyelash::kGroupCount; ++group) {
    weights.push_back(Beautician::Lash(eye).SkinnedMeshRenderer().BlendShapeWeight(group));
  }
  return weights;
}

// A bubble counts once it is over half its size, so those that have barely grown or have nearly
// shrunk away are left out. Searching below one lash keeps the foam of the other eye out of the
// count.
int RaisedBubbles(EyeSide eye) {
  return std::ranges::count_if(Beautician::Lash(eye).Owner().Subtree(), [](const SceneObject* object) {
    return object->tag == Foam::kTag && object->LocalScale().x > 0.5f;
  });
}

bool IsDirty(EyeSide eye) {
  return Beautician::Lash(eye).EyelashDataHolder().eyelashCleaningData.dirtyThings->IsActive();
}

// Any texture other than that of her own face type counts as veins. The face is one for both eyes,
// so there is no eye to ask for.
bool HasVeins() {
  FaceWithBlendshapes& face = *Beautician::Client().faceWithBlendShapes;
  return face.SkinnedMeshRenderer().SharedMaterial()->GetTexture("_OriginalTexture") !=
         face.characterUvlFaceType->GetTexture("_OriginalTexture");
}

const Bitmap& LashPixels(EyeSide eye) {
  return Beautician::Lash(eye).WornRenderer().SharedMaterial()->GetTexture("_MainTex")->Pixels();
}

/// The share of the strands that have the hue of that mascara, between two places on the way to the outer corner.
float Coated(EyeSide eye, const std::string& mascara, float from = 0, float to = 1) {
  // Colours are compared by direction, so shading does not matter: (200, 100, 100) and (100, 50,
  // 50) both become about (0.82, 0.41, 0.41).
  const Vec3 hue =
      Normalized(Vec3(Assets::Load<const MascaraUpgradeType>("looks/mascaras#" + mascara)->paintColor.ToVec4()));
  const Bitmap& pixels = LashPixels(eye);
  float strands = 0, coated = 0;
  for (int y = 0; y < pixels.Height(); ++y) {
    // The start is cut to a whole pixel. On a texture 512 wide, the share from 0 to 0.3 covers
    // columns 0 to 153, and that from 0.8 to 1 begins at 409.
    for (int x = from * pixels.Width(); x < to * pixels.Width(); ++x) {
      // The gaps between the strands are transparent and must not count, or the share would depend
      // on how dense the lashes are.
      if (pixels.At(x, y).a < 128) continue;
      ++strands;
      coated += glm::distance(Normalized(Vec3(pixels.At(x, y))), hue) < 0.12f;
    }
  }
  // Where no strand lies in the range this is 0 / 0, which is not a number and fails each
  // comparison that the tests make.
  return coated / strands;
}

/// Where the hand of the hint stands on the screen, while it shows.
std::optional<Vec2> HandPlace() {
  const KZ_Guide_GuideWithTypeUI& guide = KZ_Guide_GuideWithTypeUI::Instance();
  if (!guide.guideOn) return std::nullopt;
  return guide.handAnimator->Owner().RequireComponent<RectTransform>().ScreenRect().Center();
}

// What the hand shows, done from where the brush rests, brushes a group every time; a sweep across brushes nothing,
// and brings the hand back over the brush within the second.
TEST(Playtest, BrushingByTheHint) {
  Beautician player;
  UseLevel("Brushing");
  player.PlayUntil(BrushingState);
  Tool_EyelashBrush& brush = *Treatment().toolEyelashBrush;
  WaitFor(player, brush);
  // A function rather than a value, because the brush glides on between strokes and each stroke
  // must begin where it rests by then.
  const auto resting = [&] { return Player::OnScreen(brush.Owner().Position()); };
  // A twentieth of the screen's width, or 27 on a screen 540 wide.
  const float near = Player::At(0.05f, 0).x;
  ASSERT_TRUE(HandPlace());
  EXPECT_LT(glm::distance(*HandPlace(), resting()), near);

  player.Swipe(resting(), resting() + Player::At(0.25f, 0));
  const double released = Clock::Now();
  EXPECT_THAT(Tangles(Left), Each(100));
  player.WaitUntil(
      "the hand again", [] { return HandPlace().has_value(); }, 1);
  EXPECT_LT(Clock::Now() - released, 1);
  player.WaitUntil("the brush to rest", [&] { return brush.canTap; });
  EXPECT_LT(glm::distance(*HandPlace(), resting()), near);
  player.Shot("hand");

  const Vec2 pull = Player::At(0, 0.17f);  // The hand's stroke down, at 540 by 960.
  for (int brushed = 1; brushed <= Eyelash::kGroupCount && !player.StepEnded(); ++brushed) {
    // The brush can be taken while it still glides. Waiting for it to stop as well keeps resting()
    // from going out of date before the swipe starts.
    player.WaitUntil("the glide", [&] { return brush.canTap && !brush.toolMovementWithLimit->IsMoving(); });
    player.Swipe(resting(), resting() - pull);
    player.Wait(0.3f);
    // Exactly one more group with each stroke: neither a miss nor two groups at once will pass.
    EXPECT_EQ(std::ranges::count(Tangles(Left), 0), brushed);
  }
  // The loop also stops when the step ends, so the full result is checked once more here.
  EXPECT_THAT(Tangles(Left), Each(0));
}

TEST(Playtest, Brushing) {
  Beautician player;
  UseLevel("Brushing");
  for (const EyeSide eye : {Left, Right}) {
    player.PlayUntil(BrushingState, eye);
    Tool_EyelashBrush& brush = *Treatment().toolEyelashBrush;
    WaitFor(player, brush);
    player.Shot("before");
    const double began = Clock::Now();
    EXPECT_THAT(Tangles(eye), Each(100));

    // A stroke that stops halfway counts for nothing.
    player.Sweep(brush, {{0.0225f, -0.012f}});
    // Read while the brush is still held: the first group has begun to loosen. The release then
    // has to spring it back to 100, as the stroke was not finished.
    EXPECT_THAT(Tangles(eye)[0], AllOf(Gt(0), Lt(80)));
    player.Release();
    player.Wait(0.3f);
    EXPECT_THAT(Tangles(eye), Each(100));

    for (int stroke = 0; stroke < 3; ++stroke) {
      player.WaitUntil("the glide", [&] { return brush.canTap; });
      BrushLashes(player);
    }
    player.Wait(0.3f);
    player.Shot("during");
    // Each stroke takes the next group in order, so three of the six are smooth and the rest
    // untouched.
    EXPECT_THAT(Tangles(eye), ElementsAre(0, 0, 0, 100, 100, 100));
    player.PlayStep();
    EXPECT_THAT(Clock::Now() - began, AllOf(Gt(5), Lt(25)));
    player.Wait(0.9f);
    player.Shot("after");
    EXPECT_THAT(Tangles(eye), Each(0));
    EXPECT_FALSE(player.Sees("LashBrush") || player.Sees("BrushBar") || player.Sees("ToolProgressBar"));
  }
}

TEST(Playtest, Cleaning) {
  Beautician player;
  UseLevel("Cleaning");
  for (const EyeSide eye : {Left, Right}) {
    player.PlayUntil(CleaningState, eye);
    Tool_CleaningSpray& spray = *Treatment().ToolCleaningSpray;
    Tool_CleaningBrush& brush = *Treatment().toolCleaningBrush;
    WaitFor(player, spray);
    player.Shot("before");
    const double began = Clock::Now();
    // This holds for the right eye too, so cleaning the left must leave the veins in place. They
    // may go just with the second eye, which is checked after the loop.
    EXPECT_TRUE(IsDirty(eye) && HasVeins());
    EXPECT_EQ(RaisedBubbles(eye), 0);

    player.Sweep(spray, {{0.044f, -0.009f}}, 0.25f);
    player.Shot("spraying");
    // The upper bound matters as much as the lower: a short sweep must raise foam near the nozzle,
    // not over the whole lash.
    EXPECT_THAT(RaisedBubbles(eye), AllOf(Gt(100), Lt(400)));
    player.Sweep(spray, {{0.072f, -0.009f}}, 0.25f);
    player.Release();
    // The second sweep covers what is left. The spray then gives way to the brush within the same
    // step, with no button pressed.
    WaitFor(player, brush);
    player.Shot("foam");
    const int foam = RaisedBubbles(eye);

    player.Sweep(brush, {{0.042f, -0.008f}, {0.022f, -0.008f}});
    player.Shot("during");
    // The difference is what the brush has wiped away so far. Both bounds count, since two short
    // moves should clear a part of the foam and not all of it.
    EXPECT_THAT(foam - RaisedBubbles(eye), AllOf(Gt(80), Lt(400)));
    EXPECT_FALSE(player.CanPress("Okay"));
    player.PlayStep();
    EXPECT_THAT(Clock::Now() - began, AllOf(Gt(5), Lt(25)));
    player.Wait(0.45f);
    player.Shot("after");
    EXPECT_FALSE(IsDirty(eye));
    EXPECT_EQ(RaisedBubbles(eye), 0);
  }
  EXPECT_FALSE(HasVeins());
}

TEST(Playtest, Mascara) {
  Beautician player;
  UseLevel("Mascara");
  player.PlayUntil(PaintingState);
  Tool_PainterMascara& wand = *Treatment().PaintingStateData->toolPainterMascara;
  // A copy, not a reference, so it holds the pixels as they were even if painting changes the
  // texture in place.
  const Bitmap bare = LashPixels(Right);
  WaitFor(player, wand);
  player.Shot("before");
  EXPECT_FALSE(player.CanPress("Okay"));
  // Two colours, and words that say that both go on each eye, since each eye is scored on its own.
  EXPECT_TRUE(player.Sees("MascaraReminder/EachEye"));

  player.TapOn("RoseMascara");
  player.Wait(0.6f);
  player.Sweep(wand, {{0.034f, 0.017f}, {0.022f, 0.01f}}, 0.2f);
  player.Shot("during");
  // The sweep stays at one end of the lashes. That end has to be mostly rose, and the last fifth
  // must have none, which shows that paint lands where the wand goes.
  EXPECT_GT(Coated(Left, "Rose", 0, 0.3f), 0.7f);
  EXPECT_EQ(Coated(Left, "Rose", 0.8f, 1), 0);
  EXPECT_TRUE(player.Sees("Second/Color/LeftEyeTick"));
  EXPECT_FALSE(player.Sees("First/Color/LeftEyeTick"));
  player.Release();
  player.TapOn("Okay");
  // One of the two colours that she wants.
  EXPECT_EQ(VelmoraGameStateManager::Instance->tempSuccessRatio, 50);
  // Compared pixel by pixel: painting the left eye must leave the right one exactly as it was.
  EXPECT_TRUE(LashPixels(Right) == bare);

  player.PlayUntil(PaintingState, Right);
  WaitFor(player, wand);
  player.Shot("before");
  // The right eye counts what the wand has painted so far, the left eye what it had when it was finished.
  const auto ticked = [&](const std::string& color, const char* eye) {
    return player.Sees(color + "/Color/" + eye + "EyeTick");
  };
  // Rose is ticked for the right eye before a stroke is made there, because the colours that the
  // wand used on the left carry over.
  EXPECT_TRUE(ticked("Second", "Right") && ticked("Second", "Left"));
  EXPECT_FALSE(ticked("First", "Right") || ticked("First", "Left"));
  player.TapOn("SapphireMascara");
  player.Wait(0.6f);
  player.Sweep(wand, {{0.042f, 0.018f}, {0.022f, 0.01f}}, 0.2f);
  player.Release();
  player.Shot("during");
  // Sapphire counts for the right eye alone, as the left was settled when its step ended.
  EXPECT_TRUE(ticked("First", "Right"));
  EXPECT_FALSE(ticked("First", "Left"));
  player.PlayStep();
  // Both colours by now, but the first eye still counts half, and its card says so.
  EXPECT_EQ(EndLevelScreenController::numberOfStars, 2);
  player.Wait(0.9f);
  player.Shot("after");
  EXPECT_GT(Coated(Right, "Sapphire", 0.7f, 1), 0.7f);
  EXPECT_EQ(Coated(Left, "Sapphire"), 0);
  EXPECT_FALSE(player.Sees("FreeWand") || player.Sees("MascaraBar") || player.Sees("MascaraReminder"));
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("finished");
}

// The hand's stroke, copied from where the wand rests clear of the lashes, takes it down onto them and paints them.
TEST(Playtest, MascaraByTheHint) {
  Beautician player;
  UseLevel("Mascara");
  player.PlayUntil(PaintingState);
  Tool_PainterMascara& wand = *Treatment().PaintingStateData->toolPainterMascara;
  WaitFor(player, wand);
  const auto& way =
      KZ_Guide_GuideWithTypeUI::Instance().handAnimator->Owner().Find("Path")->RequireComponent<KZ_Guide_HandPath>();
  player.WaitUntil("the hand on the lashes", [&] { return way.share == 1; });
  player.Shot("shown");
  // Not pressable yet, so the same check after the copied stroke shows that the stroke is what
  // unlocks the button.
  EXPECT_FALSE(player.CanPress("Okay"));
  // The recorded movement is replayed from the wand's own place, not from where the hand was
  // drawn.
  player.Copy(player.WatchHand(), Player::OnScreen(wand.Owner().Position()));
  player.Wait(0.5f);
  player.Shot("copied");
  EXPECT_TRUE(player.CanPress("Okay"));
  // No colour was tapped in this test, so Black is what the wand carries from the start.
  EXPECT_GT(Coated(Left, "Black"), 0.5f);
}

TEST(Playtest, MascaraStrokes) {
  Beautician player;
  UseLevel("Strokes");
  // A colour of its own for each eye, so that the last check of the loop can tell paint that
  // strayed onto the other eye from paint put there in its own turn.
  for (const auto& [eye, color] : {std::pair(Left, "Violet"), std::pair(Right, "Rose")}) {
    player.PlayUntil(PaintingStateV2, eye);
    Tool_PainterMascara& wand = *Treatment().PaintingStateV2Data->toolPainterMascara;
    WaitFor(player, wand);
    player.Shot("before");
    EXPECT_TRUE(player.Sees("MascaraReminder"));
    EXPECT_FALSE(player.Sees("MascaraReminder/EachEye"));
    player.TapOn(std::string(color) + "Mascara");
    player.Wait(0.6f);
    StrokeLashes(player);
    player.Shot("during");
    EXPECT_GT(Coated(eye, color, 0, 0.25f), 0.7f);
    EXPECT_LT(Coated(eye, color, 0.8f, 1), 0.01f);
    EXPECT_THAT(player.PlayStep(), AllOf(Gt(3), Lt(20)));
    player.Shot("after");
    EXPECT_GT(Coated(eye, color), 0.8f);
    EXPECT_LT(Coated(Opposite(eye), color), 0.01f);
  }
}

TEST(Playtest, SkippedMascaraStrokesAreCopied) {
  Beautician player;
  UseLevel("Strokes");
  player.PlayUntil(PaintingStateV2, Right);
  player.TapOn("SkipSecondEye");
  player.PlayTreatment();
  EXPECT_GT(Coated(Right, "Violet"), 0.8f);
  // Equal in each pixel, so the second eye has the first one's strokes and not just the same
  // colour.
  EXPECT_TRUE(LashPixels(Right) == LashPixels(Left));
}

TEST(Playtest, SkippedLashCareIsCopied) {
  Beautician player;
  UseLevel("Care");
  player.PlayUntil(CleaningState, Right);
  // Pressed at the right eye's first step, before any care has been given there. The results below
  // can therefore come just from the left eye.
  player.TapOn("SkipSecondEye");
  player.PlayTreatment();
  EXPECT_FALSE(IsDirty(Right) || HasVeins());
  EXPECT_THAT(Tangles(Right), Each(0));
  // A loose bound that shows that some rose has arrived; the exact test is the comparison of
  // pixels after it.
  EXPECT_GT(Coated(Right, "Rose"), 0.2f);
  EXPECT_TRUE(LashPixels(Right) == LashPixels(Left));
}

TEST(Playtest, MascaraGoesOnAStrip) {
  Beautician player;
  UseLevel("OverAStrip");
  player.PlayUntil(PaintingStateV2);
  player.PlayStep();
  player.Shot("left");
  // The right eye is left before its strip is laid, so both the strip and the mascara on it have
  // to be carried over.
  player.PlayUntil(AddingState, Right);
  player.TapOn("SkipSecondEye");
  player.PlayTreatment();
  // Without a strip, the share of violet below would say nothing about paint on one, so the test
  // stops here.
  ASSERT_TRUE(player.Lash(Right).laidStrip);
  EXPECT_GT(Coated(Right, "Violet"), 0.7f);
}

TEST(Playtest, ToolsChangeTheirLooks) {
  Beautician player({.level = 30});
  UseLevel("Restyled");
  // The tweezers leave the eye to change; the brush changes where it is.
  struct Change {
    VelmoraStates step;
    const char* card;
    bool changedAtOnce;
  };
  for (const Change& change :
       {Change{RemovingState, "HeartTweezers", false}, Change{BrushingState, "HeartBrush", true}}) {
    player.PlayUntil(change.step);
    player.TapOn(change.card);
    player.Wait(0.1f);
    // A tenth of a second after the press, the brush must already have its new look and the
    // tweezers must not. By 0.8 seconds both have it.
    EXPECT_EQ(player.Sees("HeartLook"), change.changedAtOnce) << change.card;
    player.Wait(0.7f);
    player.Shot(change.card);
    EXPECT_TRUE(player.Sees("HeartLook"));
    // The new look has to replace the old one, not lie on top of it.
    EXPECT_FALSE(player.Sees("MintLook") || player.Sees("PearlLook"));
    player.PlayStep();
  }
}

}  // namespace
