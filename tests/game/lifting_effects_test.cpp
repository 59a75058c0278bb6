#include "game/eyelashes/lifting_effects.h"

#include "game/eyelashes/shapes_morpher.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

/// The heights that three vertices reach in one frame's push, on their way from 0 to `ends`.
std::vector<float> HeightsAfterAPush(std::array<float, 3> ends, float radius) {
  Stage stage;
  stage.Load("- {name: Pointer, components: {InputManager: {}}}");
  const auto triangle = [](std::array<float, 3> heights) {
    return std::make_shared<Mesh>(
        MeshData{.positions = {{0, heights[0], 0}, {1, heights[1], 0}, {0, heights[2], 1}}, .indices = {0, 2, 1}});
  };
  SceneObject& glue = SceneObject::Create("Glue");
  auto& renderer = glue.AddComponent<MeshRenderer>();
  glue.AddComponent<MeshCollider>();
  auto& morpher = glue.AddComponent<ShapesMorpher>();
  morpher._startShape = triangle({0, 0, 0});
  morpher._endShape = triangle(ends);
  morpher._radius = radius;
  stage.Step();
  morpher.MovePoints(Vec3(0), Curve{{{0, 0}, {0.01f, 1}}}, 10, 1, 1);
  std::vector<float> heights;
  for (const Vec3 vertex : renderer.mesh->Data().positions) heights.push_back(vertex.y);
  return heights;
}

auto Near(float value) { return FloatNear(value, 1e-5f); }

TEST(ShapesMorpher, TheShortestWayIsGoneTwiceAsFast) {
  EXPECT_THAT(HeightsAfterAPush({1, 2, 3}, 5), ElementsAre(Near(0.02f), Near(0.03f), Near(0.03f)));
}

TEST(ShapesMorpher, EqualWaysStayFiniteAndWhatIsOutOfReachStaysPut) {
  EXPECT_THAT(HeightsAfterAPush({1, 1, 1}, 0.5f), ElementsAre(Near(0.02f), 0, 0));
}

TEST(LashLifting, ACurlWindowScalesTheRatioAndAnEmptyOneIsAJump) {
  const Stage stage;
  auto& lashes = SceneObject::Create("Lashes").AddComponent<SkinnedMeshRenderer>();
  const struct {
    float from, to, ratio, expected;
  } cases[] = {{0, 0.5f, 0.75f, 1}, {0.5f, 1, 0.75f, 0.5f}, {0.5f, 0.5f, 0.25f, 0}, {0.5f, 0.5f, 0.5f, 1}};
  for (const auto& [from, to, ratio, expected] : cases) {
    CurlingEyelashProcessor window{.startRatio = from, .completeRatio = to};
    window.Update(lashes, ratio);
    EXPECT_EQ(window.currentRatio, expected) << from << " to " << to << " at " << ratio;
  }
}

}  // namespace
