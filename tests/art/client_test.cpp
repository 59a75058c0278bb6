#include <fmt/core.h>

#include "platform/animation/bound_clip.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/test.h"

namespace {

class ClientModel : public testing::Test {
 protected:
  ClientModel() { stage_.Load("- {name: Client, model: models/client}"); }

  void Pose(const std::string& clip, float time) {
    BoundClip(Assets::Load<AnimationClip>("animations/client#" + clip), stage_.Find("Client")).Sample(time).Drive();
    stage_.Step();
  }

  /// How far the furthest lash root is from the nearest vertex of the face.
  float WidestLashGap() {
    const std::vector<Vec3> skin = stage_.Get<SkinnedMeshRenderer>("Face").BakeMesh()->Data().positions;
    const Mat4 toFace = glm::inverse(stage_.Find("Face").WorldMatrix());
    float widest = 0;
    for (const char* side : {"Left", "Right"}) {
      for (int bone = 0; bone < 20; ++bone) {
        const Vec3 root = toFace * stage_.Find(fmt::format("{}NaturalLash{}", side, bone)).WorldMatrix()[3];
        float gap = 1;
        for (const Vec3 point : skin) gap = std::min(gap, glm::distance(point, root));
        widest = std::max(widest, gap);
      }
    }
    return widest;
  }

  Stage stage_;
};

TEST_F(ClientModel, LashRootsStayOnTheLidsInEveryClip) {
  constexpr float kAboutHalfACell = 0.002f;
  for (const auto& [clip, channels] : Assets::Load<Model>("models/client")->animations) {
    // The first two fall within the closing and opening of the eyes, and the last within a blink.
    for (const float time : {0.15f, 0.25f, 1.2f, 2.35f}) {
      Pose(clip, time);
      EXPECT_LT(WidestLashGap(), kAboutHalfACell) << clip << " at " << time;
    }
  }
}

TEST_F(ClientModel, ClosingHerEyesBringsHerBackToTheToolsAndLeavesTheGamesShapesAlone) {
  auto& face = stage_.Get<SkinnedMeshRenderer>("Face");
  constexpr int kTug = 9, kLidPull = 20;
  const int blink = face.BlendShapeIndex("BlinkLeft"), roundJaw = face.BlendShapeIndex("RoundJaw");
  for (const int shape : {kTug, kLidPull, roundJaw}) face.SetBlendShapeWeight(shape, 30);
  Pose("Sexy", 1);
  Pose("CloseEye", 0.4f);
  EXPECT_LT(glm::distance(Vec3(stage_.Find("LeftNaturalLash10").WorldMatrix()[3]), {0.0426f, -0.0092f, -0.0752f}),
            3e-4f);
  EXPECT_FLOAT_EQ(face.BlendShapeWeight(blink), 100);
  for (const int shape : {kTug, kLidPull, roundJaw}) EXPECT_EQ(face.BlendShapeWeight(shape), 30) << shape;
}

// Her upper lashes are flat ribbons in two rows. Seen from the front, a row nearly vanishes where the lid turns it end
// on, so the rows stand at angles far enough apart that the other still shows, all the way from shut to open.
TEST_F(ClientModel, HerUpperLashesShowFromTheFrontAtEveryOpeningOfTheLid) {
  const auto shownArea = [&] {
    auto& lashes = stage_.Get<SkinnedMeshRenderer>("LeftLashesLong");
    const MeshData data = lashes.BakeMesh()->Data();
    const Mat4 toWorld = lashes.Owner().WorldMatrix();
    float area = 0;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
      const auto at = [&](int corner) { return Vec3(toWorld * Vec4(data.positions[data.indices[i + corner]], 1)); };
      area += std::abs(glm::cross(at(1) - at(0), at(2) - at(0)).z) / 2;
    }
    return area;
  };
  // As in the game, the lashes ride the bones that the lid moves.
  for (int bone = 0; bone < 20; ++bone) {
    SceneObject& lash = stage_.Find(fmt::format("LeftLashBone{}", bone));
    lash.SetParent(&stage_.Find(fmt::format("LeftNaturalLash{}", bone)));
    lash.SetLocalPosition(Vec3(0));
    lash.SetLocalRotation(kNoRotation);
  }
  std::vector<float> areas;
  for (float time = 0; time <= 0.4f; time += 0.02f) {
    Pose("CloseEye", time);
    areas.push_back(shownArea());
  }
  // Rows 10 degrees apart fell to 32% of their largest, where both turned end on together.
  constexpr float kLeastShare = 0.35f;
  EXPECT_GT(std::ranges::min(areas), kLeastShare * std::ranges::max(areas));
}

}  // namespace
