/*
 * Plays the make-up steps and judges them by the pixels of the face's overlay textures, by the
 * score and by the stars. Begin loads a level and lets the face come to rest; only then may a Face
 * be made, because it samples the vertices once and keeps their places. Small helpers pick a card,
 * rub with its tool, undo and finish a step, and Face then tells how much of a look has reached a
 * region. Besides the single steps, the tests cover the guiding hand, make-up that she did not ask
 * for, play with one eye and a skipped second eye.
 */
#include "framework/ui/guide_ui.h"
#include "game/character/face.h"
#include "game/screens/end_level_screen.h"
#include "game/tools/attachments.h"
#include "game/tools/eyeliner.h"
#include "game/treatment/make_up_base.h"
#include "platform/base/rect.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

using enum VelmoraStates;
using enum EyeSide;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// The values are part of the texture names: kEyelid reads "_OverlayTexture1" and kLips
// "_OverlayTexture5". A change of order here makes the checks look at another layer.
enum Overlay { kEyelid = 1, kInner, kLiner, kGlitter, kLips };

constexpr float kSettleSeconds = 1.2f;
constexpr float kUndoSeconds = 1;

// Rectangles of the face as a camera in front of her sees it, for her left side.
constexpr Rect kSide{{0.004f, -0.09f}, {0.08f, 0.04f}};
// The two ends do not overlap, so a dab at one of them can be shown to leave the other bare.
constexpr Rect kInnerEnd{{0.016f, -0.012f}, {0.028f, 0.01f}};
constexpr Rect kOuterEnd{{0.058f, -0.012f}, {0.075f, 0.02f}};

/// What is on a face, by the pixels of its material.
class Face {
 public:
  /// Her face must be at rest.
  explicit Face(FaceWithBlendshapes& face = ToolMakeUpBase::FaceWithBlendShapes()) : face_(face) {
    const MeshData& mesh = face.SkinnedMeshRenderer().mesh->Data();
    // The places are stored with their texture coordinates, so a Face that was made at rest can
    // still be asked once she has moved away.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      const Vec3 point = face.Owner().TransformPoint(mesh.positions[i]);
      // Keeps the vertices on the camera's side. Those behind could share x and y with a region,
      // and would count as part of it.
      if (point.z < 0) samples_.push_back({point, mesh.uvs[i]});
    }
  }

  /// How much of `look` the overlay shows within `region` on that side, from 0 to 1.
  float Share(Overlay overlay, const MakeUpUpgradeBase& look, EyeSide side, const Rect& region = kSide) const {
    // Fetched on each call, as the material may get its overlay after the Face was made. Without
    // an overlay every sample is skipped and the share is 0.
    const auto painted =
        face_->SkinnedMeshRenderer().SharedMaterial()->GetTexture(fmt::format("_OverlayTexture{}", int{overlay}));
    float shown = 0, whole = 0;
    for (const auto& [point, uv] : samples_) {
      // Regions are given for her left side, where x is positive. The sign mirrors the other side
      // onto them: for the right eye a vertex at x = -0.02 is tested as 0.02.
      if (!painted || !region.Contains({point.x * Outward(side), point.y})) continue;
      const Color wanted = look.paintTexture->Pixels().Sample(uv) * look.color;
      const Color found = painted->Pixels().Sample(uv);
      // Samples weigh as much as the look is opaque there, so its transparent parts neither help
      // nor harm. Where the look wants an alpha of 0.8 and 0.4 is found in the right colour, 0.8
      // is added to the whole and 0.4 to what is shown, which is half.
      whole += wanted.a;
      // The colour is compared without alpha, so faint paint of the right colour counts in part,
      // and paint of another colour not at all. The minimum keeps paint that is too thick in one
      // place from making up for a gap elsewhere.
      if (glm::distance(Vec3(found.ToVec4()), Vec3(wanted.ToVec4())) < 0.1f) shown += std::min(found.a, wanted.a);
    }
    return whole > 0 ? shown / whole : 0;
  }
  bool Wears(Overlay overlay, const MakeUpUpgradeBase& look, EyeSide side) const {
    return Share(overlay, look, side) > 0.97f;
  }
  bool Wears(Overlay overlay, const MakeUpUpgradeBase& look) const {
    return Wears(overlay, look, EyeSide::Left) && Wears(overlay, look, EyeSide::Right);
  }
  /// All layers as they are drawn.
  Bitmap Skin() const { return face_->SkinnedMeshRenderer().SharedMaterial()->Surface()->Pixels(); }

 private:
  Ref<FaceWithBlendshapes> face_;
  std::vector<std::pair<Vec2, Vec2>> samples_;
};

std::shared_ptr<const MakeUpUpgradeBase> Look(const std::string& name) {
  return Assets::Load<const MakeUpUpgradeBase>("looks/" + name);
}

// The level list is set before anything is played, so the player passed in should be a new one.
void Begin(Beautician& player, const std::string& level, VelmoraStates step) {
  UseLevels("test/make_up_levels#" + level);
  player.PlayUntil(step);
  player.Wait(kSettleSeconds);
}

const EyelidMakeUpStateHolder& EyeTools() { return *Treatment().eyelidMakeUpStateHolder; }

// Returns once the tool is active, so that a stroke may follow at once.
void Take(Beautician& player, const std::string& card, const ToolBase& tool) {
  player.TapOn(card);
  player.WaitUntil("the tool", [&] { return tool.IsActivated; });
}

/// Rubs from where the tool is to a place that is given for the left eye.
void Dab(Beautician& player, const ToolBase& tool, Vec2 place) {
  player.Sweep(tool, {place});
  player.Hold(0.4f);
  player.Release();
}

void Undo(Beautician& player) {
  player.TapOn("Undo");
  player.Wait(kUndoSeconds);
}

/// What finishing the current step, which must not be the last, adds to the level's sum.
float ScoreOfStep(Beautician& player) {
  // The game keeps a running sum over the steps, so one step's score is the difference: a sum that
  // goes from 100 to 159 gives 59.
  const float before = VelmoraGameStateManager::Instance->tempSuccessRatio;
  player.PlayStep();
  return VelmoraGameStateManager::Instance->tempSuccessRatio - before;
}

/// Plays the last step, and gives the stars.
int Finish(Beautician& player) {
  player.PlayStep();
  // Copied before the treatment is played out, so that nothing that happens on the end screens can
  // change the result.
  const int stars = EndLevelScreenController::numberOfStars;
  player.Wait(0.9f);
  player.Shot("after");
  player.PlayTreatment();
  player.Wait(2);
  player.Shot("finished");
  return stars;
}

/// Where the hand of a bar taps, while it shows.
std::optional<Vec2> TapHand() {
  const KZ_Guide_GuideWithTypeUI& guide = KZ_Guide_GuideWithTypeUI::Instance();
  // Callers must test for a value before they use the place, as the hand is not there all the
  // time.
  if (!guide.guideOn) return std::nullopt;
  return Vec2(guide.dotAnimatorHolder->Position());
}

// The bar's hand taps on the look that she asks for, stays on it while the row is dragged, and brings it back into
// sight once it has been dragged away.
TEST(Playtest, ChoiceHandOnTheWish) {
  Beautician player;
  Begin(player, "Eyeshadow", EyeshadowMakeUp);
  // Read anew on each call, because the card moves with the row.
  const auto card = [&] { return player.Get<RectTransform>("VioletEyeshadow").ScreenRect(); };
  const auto onWish = [&] { return TapHand() && card().Contains(*TapHand()); };
  player.WaitUntil("the hand on the wish", onWish, 3);
  player.Shot("wish");

  const Vec2 before = card().Center();
  // The finger travels 0.15 of the unit that At uses, while the check below asks the card to have
  // moved by more than 0.05.
  player.Swipe(before + Player::At(0.1f, 0), before - Player::At(0.05f, 0), Player::kStrokeSpeed / 3);
  player.Wait(1);
  player.Shot("dragged");
  EXPECT_GT(glm::distance(card().Center(), before), Player::At(0.05f, 0).x);
  EXPECT_TRUE(onWish());

  // Four times as far as the first swipe, to carry the card out of sight. The game then gets 5
  // seconds to bring it back by itself.
  player.Swipe(card().Center() + Player::At(0.3f, 0), card().Center() - Player::At(0.3f, 0));
  player.WaitUntil(
      "the wish out of sight", [&] { return !player.CanPress("VioletEyeshadow"); }, 1);
  player.Shot("away");
  player.WaitUntil(
      "the wish in sight again", [&] { return player.CanPress("VioletEyeshadow") && onWish(); }, 5);
  player.Shot("brought back");

  // And on the inner shade that she asks for, after the lid's.
  Take(player, "VioletEyeshadow", *EyeTools().eyeShadowTool);
  // Okay cannot be pressed until the lid has some paint, and it is Okay that leads on to the inner
  // shade.
  Dab(player, *EyeTools().eyeShadowTool, {0.022f, 0});
  player.TapOn("Okay");
  const auto gold = [&] { return player.Get<RectTransform>("GoldInnerShade").ScreenRect(); };
  player.WaitUntil(
      "the hand on the inner shade", [&] { return TapHand() && gold().Contains(*TapHand()); }, 5);
  player.Shot("inner shade");
}

TEST(Playtest, Eyeshadow) {
  Beautician player;
  Begin(player, "Eyeshadow", EyeshadowMakeUp);
  const auto violet = Look("eyeshadows#Violet"), gold = Look("inner_shades#Gold");
  const Face face;
  player.Shot("bar");
  Take(player, "VioletEyeshadow", *EyeTools().eyeShadowTool);
  player.Shot("before");
  EXPECT_EQ(face.Share(kEyelid, *violet, Left), 0);
  EXPECT_FALSE(player.CanPress("Okay"));
  EXPECT_FALSE(player.Sees("ToolProgressBar"));

  Dab(player, *EyeTools().eyeShadowTool, {0.022f, 0});
  player.Shot("during");
  // Paint stays where the tool has rubbed: most of the inner end is covered, and nothing of the
  // outer end.
  EXPECT_GT(face.Share(kEyelid, *violet, Left, kInnerEnd), 0.6f);
  EXPECT_EQ(face.Share(kEyelid, *violet, Left, kOuterEnd), 0);
  player.TapOn("Okay");

  // Undo takes back the inner shade alone.
  Take(player, "PearlInnerShade", *EyeTools().eyeShadowSmall);
  Dab(player, *EyeTools().eyeShadowSmall, {0.018f, -0.002f});
  player.Shot("inner");
  EXPECT_GT(face.Share(kInner, *Look("inner_shades#Pearl"), Left), 0.2f);
  Undo(player);
  EXPECT_EQ(face.Share(kInner, *Look("inner_shades#Pearl"), Left), 0);
  // The pearl is undone, so PlayStep is left to choose the inner shade. It takes the gold one, as
  // the check of kInner below shows, and the step gets the full 100.
  EXPECT_EQ(ScoreOfStep(player), 100);

  player.PlayUntil(EyeshadowMakeUp, Right);
  player.Wait(4);
  // The test itself only dabbed at the inner end, yet by the second eye's turn the left lid wears
  // the whole look.
  EXPECT_TRUE(face.Wears(kEyelid, *violet, Left));
  EXPECT_TRUE(face.Wears(kInner, *gold, Left));
  EXPECT_EQ(face.Share(kEyelid, *violet, Right), 0);

  // Nor does it touch the other eye.
  const Bitmap before = face.Skin();
  Take(player, "RoseEyeshadow", *EyeTools().eyeShadowTool);
  Dab(player, *EyeTools().eyeShadowTool, {0.055f, 0.004f});
  player.Shot("right");
  EXPECT_FALSE(face.Skin() == before);
  Undo(player);
  // Skin holds all layers of both eyes, so equal bitmaps mean that the undo took off the rose and
  // left the finished left eye as it was.
  EXPECT_TRUE(face.Skin() == before);

  EXPECT_EQ(Finish(player), 3);
  EXPECT_TRUE(face.Wears(kEyelid, *violet));
}

TEST(Playtest, Eyeliner) {
  Beautician player;
  Begin(player, "Eyeliner", Eyeliner);
  const auto cobalt = Look("eyeliners#Cobalt");
  const Face face;
  for (const EyeSide eye : {Left, Right}) {
    player.PlayUntil(Eyeliner, eye);
    player.Wait(kSettleSeconds);
    player.Shot("bar");
    Take(player, "CobaltEyeliner", *EyeTools().eyelinerTool);
    player.Shot("before");
    // Runs towards the middle of the screen for either eye: from 0.2 to 0.5 for the left one, and
    // from 0.8 to 0.5 for the right one.
    player.Swipe(Player::At(0.5f - 0.3f * Outward(eye), 0.4f), Player::At(0.5f, 0.4f));
    player.Shot("during");
    EXPECT_GT(std::abs(glm::degrees(glm::roll(player.Find("Eyeliner/Tip/Model").LocalRotation()))), 4)
        << "The pen rocks as it draws";
    // Half way through, the line is nearly complete at the inner end and has not begun at the
    // outer one.
    EXPECT_GT(face.Share(kLiner, *cobalt, eye, kInnerEnd), 0.9f);
    EXPECT_EQ(face.Share(kLiner, *cobalt, eye, kOuterEnd), 0);
    // Only the left eye's score can be read this way, since the right eye's step is the last of
    // the level.
    if (eye == Left) {
      EXPECT_THAT(ScoreOfStep(player), AllOf(Ge(10), Le(32)));
    }
  }
  // A line that is drawn in full still earns one star only, in keeping with the low score of the
  // left eye.
  EXPECT_EQ(Finish(player), 1);
  EXPECT_TRUE(face.Wears(kLiner, *cobalt));
}

TEST(Playtest, Glitter) {
  Beautician player;
  Begin(player, "Glitter", Glitter);
  const Face face;
  player.Shot("before");
  player.TapOn("HeartsGlitter");
  player.Wait(kSettleSeconds);
  player.Shot("during");
  // One tap on the card puts the glitter on both sides, with no tool to rub. After the undo, Okay
  // is barred again until another card is tapped.
  EXPECT_TRUE(face.Wears(kGlitter, *Look("glitters#Hearts")));
  Undo(player);
  EXPECT_EQ(face.Share(kGlitter, *Look("glitters#Hearts"), Left), 0);
  EXPECT_FALSE(player.CanPress("Okay"));
  player.TapOn("StarsGlitter");
  player.Wait(kSettleSeconds);
  Finish(player);
  EXPECT_TRUE(face.Wears(kGlitter, *Look("glitters#Stars")));
}

TEST(Playtest, Lipstick) {
  Beautician player;
  Begin(player, "Lipstick", LipsMakeUp);
  const ToolBase& lipstick = *Treatment().lipsMakeUpStateHolder->toolLipstick;
  const auto pink = Look("lipsticks#Bubblegum");
  const Face face;
  const Bitmap bare = face.Skin();
  player.Shot("bar");
  Take(player, "BubblegumLipstick", lipstick);
  player.Shot("before");
  const SceneObject& stick = player.Find("Lipstick/Tip/Model");
  // The depth is read from the component, so the checks and their tolerance of a tenth follow when
  // it is tuned.
  const float press = player.Get<ToolLocalPositionSetterOnApplyRatio>("Lipstick/Tip/Model").positionOnApply.z;
  player.Sweep(lipstick, {{0.018f, -0.059f}});
  player.Hold(0.4f);
  player.Shot("during");
  EXPECT_NEAR(stick.LocalPosition().z, press, press / 10) << "It presses on the lips";
  player.Release();
  player.Wait(0.5f);
  EXPECT_NEAR(stick.LocalPosition().z, 0, press / 10);
  EXPECT_GT(face.Share(kLips, *pink, Left), 0.3f);
  // Lipstick is not mirrored: rubbing the left half leaves the right one all but bare.
  EXPECT_LT(face.Share(kLips, *pink, Right), 0.03f);
  Undo(player);
  EXPECT_TRUE(face.Skin() == bare);

  // It is the last pick that counts.
  EXPECT_EQ(Finish(player), 3);
  // The bubblegum pick was undone, so it costs no star, and the ruby that PlayStep applies is what
  // stays.
  EXPECT_TRUE(face.Wears(kLips, *Look("lipsticks#Ruby")));
}

TEST(Playtest, UnwantedMakeUpScoresLess) {
  Beautician player;
  Begin(player, "LipsFirst", LipsMakeUp);
  player.TapOn("BubblegumLipstick");
  EXPECT_THAT(ScoreOfStep(player), AllOf(Ge(20), Le(59)));
  // The inner shade, which is half of the score, is the one that she wants.
  player.PlayUntil(EyeshadowMakeUp);
  player.TapOn("RoseEyeshadow");
  // The wanted inner shade brings 50 points, so the rose lid may add from 5 to 15.5 of the other
  // 50.
  EXPECT_THAT(ScoreOfStep(player), AllOf(Ge(55), Le(65.5f)));
}

TEST(Playtest, MakeUpIsMirroredInOneEyePlay) {
  Beautician player({.player = {.flags = {{"two_eyes", false}}}});
  Begin(player, "NoChoice", EyeshadowMakeUp);
  const auto sunset = Look("eyeshadows#Sunset");
  const Face face;
  // No card is tapped here: in this level the tool comes by itself.
  player.WaitUntil("the brush", [] { return EyeTools().eyeShadowTool->IsActivated; });
  Dab(player, *EyeTools().eyeShadowTool, {0.022f, 0});
  // The dab was given for the left eye and the check is on the right one, before the step is
  // finished, so the copy must appear along with the stroke.
  EXPECT_GT(face.Share(kEyelid, *sunset, Right, kInnerEnd), 0.6f);
  EXPECT_EQ(face.Share(kEyelid, *sunset, Right, kOuterEnd), 0);

  player.PlayUntil(LipsMakeUp);
  EXPECT_EQ(Finish(player), 3);
  EXPECT_TRUE(face.Wears(kEyelid, *sunset));
  EXPECT_TRUE(face.Wears(kInner, *Look("inner_shades#Lilac")));
  EXPECT_TRUE(face.Wears(kLiner, *Look("eyeliners#Cobalt")));
}

TEST(Playtest, SkippedMakeUpIsCopiedAndLeavesWithHer) {
  Beautician player;
  Begin(player, "Everything", EyeshadowMakeUp);
  const Face face;
  player.PlayUntil(EyeshadowMakeUp, Right);
  player.TapOn("SkipSecondEye");
  player.PlayUntil(LipsMakeUp);
  Finish(player);
  PassEndScreens(player);
  player.Wait(0.6f);
  player.Shot("leaving");
  // Each of these checks both sides, although the second eye was skipped at the eyeshadow. They
  // come while she is leaving, so the make-up must outlast the end screens.
  EXPECT_TRUE(face.Wears(kEyelid, *Look("eyeshadows#Violet")));
  EXPECT_TRUE(face.Wears(kInner, *Look("inner_shades#Gold")));
  EXPECT_TRUE(face.Wears(kLiner, *Look("eyeliners#Classic")));
  EXPECT_TRUE(face.Wears(kLips, *Look("lipsticks#Ruby")));
  // Waits for the next client only now, since the checks above are about the one who leaves.
  player.WaitForClient();
}

}  // namespace
