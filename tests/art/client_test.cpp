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

}  // namespace
