#include "framework/core/scene_loader.h"
#include "game/character/face.h"
#include "game/screens/end_level_screen.h"
#include "game/tools/eyeliner.h"
#include "game/treatment/make_up_base.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

using enum VelmoraStates;
using testing::AllOf;
using testing::Ge;
using testing::Le;

enum Overlay { kEyelid = 1, kInner, kLiner, kGlitter, kLips };

constexpr float kSettleSeconds = 1.2f;

// Rectangles of the face as a camera in front of her sees it, for her left side.
constexpr Rect kSide{{0.004f, -0.09f}, {0.08f, 0.04f}};
constexpr Rect kInnerEnd{{0.016f, -0.012f}, {0.028f, 0.01f}};
constexpr Rect kOuterEnd{{0.058f, -0.012f}, {0.075f, 0.02f}};

/// What is on a face, by the pixels of its material.
class Mirror {
 public:
  /// Her face must be at rest.
  explicit Mirror(FaceWithBlendshapes& face = ToolMakeUpBase::FaceWithBlendShapes()) : face_(face) {
    const MeshData& mesh = face.SkinnedMeshRenderer().mesh->Data();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      const Vec3 point = face.Owner().TransformPoint(mesh.positions[i]);
      if (point.z < 0) samples_.push_back({point, mesh.uvs[i]});
    }
  }

  /// How much of `look` the overlay shows within `region` on that side, from 0 to 1.
  float Share(Overlay overlay, const MakeUpUpgradeBase& look, EyeSide side, const Rect& region = kSide) const {
    const auto painted = face_->SkinnedMeshRenderer().SharedMaterial()->GetTexture(fmt::format("_OverlayTexture{}", int{overlay}));
    float shown = 0, whole = 0;
    for (const auto& [point, uv] : samples_) {
      if (!painted || !region.Contains({point.x * Outward(side), point.y})) continue;
      const Color wanted = look.paintTexture->Pixels().Sample(uv) * look.color;
      const Color found = painted->Pixels().Sample(uv);
      whole += wanted.a;
      if (glm::distance(Vec3(found.ToVec4()), Vec3(wanted.ToVec4())) < 0.1f) shown += std::min(found.a, wanted.a);
    }
    return whole > 0 ? shown / whole : 0;
  }
  bool Wears(Overlay overlay, const MakeUpUpgradeBase& look, EyeSide side) const { return Share(overlay, look, side) > 0.97f; }
  bool Wears(Overlay overlay, const MakeUpUpgradeBase& look) const {
    return Wears(overlay, look, EyeSide::Left) && Wears(overlay, look, EyeSide::Right);
  }
  /// All layers as they are drawn.
  Bitmap Skin() const {
    const Material& material = *face_->SkinnedMeshRenderer().SharedMaterial();
    return material.Surface()->Pixels();
  }

 private:
  Ref<FaceWithBlendshapes> face_;
  std::vector<std::pair<Vec2, Vec2>> samples_;
};

/// Plays the levels of the fixture, whatever the campaign holds.
SalonStart AtLevel(int level, bool twoEyes = true) {
  return {.level = level, .player = {.flags = {{"TwoEyes", twoEyes}}}};
}

const LevelStateData& Wishes(VelmoraStates step) { return VelmoraGameStateManager::Instance->CurrentLevel().RequireStateData(step); }

const EyelidMakeUpStateHolder& EyeTools() { return *Treatment().eyelidMakeUpStateHolder; }

void PickAndWait(Beautician& player, const std::string& card, const ToolBase& tool) {
  player.TapOn(card);
  player.WaitUntil("the tool", [&] { return tool.IsActivated; });
}

void Dab(Beautician& player, const ToolBase& tool, Vec2 place) {
  player.Grab(tool);
  player.Steer(tool.Owner(), {place.x * Outward(player.Eye()), place.y, tool.Owner().Position().z});
  player.Hold(0.4f);
}

/// What finishing the current step adds to the level's sum.
float ScoreOfStep(Beautician& player) {
  const float before = VelmoraGameStateManager::Instance->tempSuccessRatio;
  player.PlayStep();
  return VelmoraGameStateManager::Instance->tempSuccessRatio - before;
}

TEST(Playtest, Eyeshadow) {
  Beautician player({.level=1});
  for (int i=0;i<1;++i) {
  player.PlayUntil(EyeshadowMakeUp);
  player.Wait(1.5); player.Shot("bar");
  PickAndWait(player,"VioletEyeshadow",*EyeTools().eyeShadowTool); player.Shot("before");
  Dab(player,*EyeTools().eyeShadowTool,{0.022f,0}); player.Shot("during");
  player.Release(); player.TapOn("Okay"); player.Wait(1.5); player.Shot("bar");
  PickAndWait(player,"GoldInnerShade",*EyeTools().eyeShadowSmall);
  Dab(player,*EyeTools().eyeShadowSmall,{0.018f,-0.002f}); player.Shot("during");
  player.PlayUntil(Eyeliner); player.Wait(1.5); player.Shot("bar");
  PickAndWait(player,"ClassicEyeliner",*EyeTools().eyelinerTool); player.Shot("before");
  player.Press(Player::At(.2,.4)); player.MoveTo(Player::At(.55,.4)); player.Shot("during");
  player.PlayUntil(EyeshadowMakeUp,EyeSide::Right); player.Wait(1.5); player.Shot("bar");
  player.PlayUntil(Eyeliner,EyeSide::Right);
  PickAndWait(player,"ClassicEyeliner",*EyeTools().eyelinerTool);
  player.Press(Player::At(.8,.4)); player.MoveTo(Player::At(.3,.4)); player.Shot("during");
  player.PlayUntil(Glitter); player.Wait(1.5); player.Shot("bar");
  player.TapOn("StarsGlitter"); player.Wait(.6); player.Shot("gl");
  player.PlayUntil(LipsMakeUp); player.Wait(1.5); player.Shot("bar");
  auto& l=*Treatment().lipsMakeUpStateHolder->toolLipstick;
  PickAndWait(player,"BubblegumLipstick",l);
  Dab(player,l,{-0.01f,-0.062f}); player.Shot("during");
  player.PlayStep(); player.Wait(.8); player.Shot("after"); player.Wait(1.8); player.Shot("win");
  }
}

}  // namespace
