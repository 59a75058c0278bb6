/*
 * Checks how far mesh vertices and lash blend shapes move for a given push or ratio.
 * HeightsAfterAPush lets a morpher push a triangle once and returns the heights, which two tests
 * compare for different ways and radii. The window tests call Update with chosen ratios, after
 * Init where shapes are named, because Init ties the names to one renderer.
 */
#include "game/eyelashes/lifting_effects.h"

#include "game/eyelashes/shapes_morpher.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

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
  // The heights are 0.02, 0.015 and 0.01 of the ways 1, 2 and 3, so the speed falls evenly from
  // double on the shortest way to single on the longest.
  EXPECT_THAT(HeightsAfterAPush({1, 2, 3}, 5), ElementsAre(Near(0.02f), Near(0.03f), Near(0.03f)));
}

TEST(ShapesMorpher, EqualWaysStayFiniteAndWhatIsOutOfReachStaysPut) {
  // Longest minus shortest way is 0 here, so dividing by that difference would not give a finite
  // height. Vertices 1 and 2 lie 1 away from the push at the origin, beyond the radius of 0.5.
  EXPECT_THAT(HeightsAfterAPush({1, 1, 1}, 0.5f), ElementsAre(Near(0.02f), 0, 0));
}

TEST(LashLifting, ACurlWindowScalesTheRatioAndAnEmptyOneIsAJump) {
  const Stage stage;
  auto& lashes = SceneObject::Create("Lashes").AddComponent<SkinnedMeshRenderer>();
  // The ratio is rescaled to the window and clamped: 0.75 in 0 to 0.5 gives 1.5, cut to 1, and
  // 0.75 in 0.5 to 1 gives 0.25 / 0.5. An empty window has no width to divide by, so it gives 0
  // before its point and 1 from there on.
  const struct {
    float from, to, ratio, expected;
  } cases[] = {{0, 0.5f, 0.75f, 1}, {0.5f, 1, 0.75f, 0.5f}, {0.5f, 0.5f, 0.25f, 0}, {0.5f, 0.5f, 0.5f, 1}};
  for (const auto& [from, to, ratio, expected] : cases) {
    CurlingEyelashProcessor window{.startRatio = from, .completeRatio = to};
    window.Update(lashes, ratio);
    EXPECT_EQ(window.currentRatio, expected) << from << " to " << to << " at " << ratio;
  }
}

/// Lashes with one vertex and the shapes given, in that order.
SkinnedMeshRenderer& Lashes(const std::vector<std::string>& shapes) {
  auto& lashes = SceneObject::Create("Lashes").AddComponent<SkinnedMeshRenderer>();
  lashes.mesh = std::make_shared<Mesh>(MeshData{.positions = {Vec3(0)}});
  Rig rig;
  for (const std::string& shape : shapes) rig.shapes.push_back({.name = shape});
  lashes.mesh->rig = std::make_shared<Rig>(std::move(rig));
  return lashes;
}

TEST(LashLifting, AWindowMovesTheShapesThatItNamesInAnyOrderAndFailsAtAName) {
  Stage stage;
  stage.Load(R"(
- name: Curl
  components:
    LashLiftingCurledEyelash:
      curlingEyelashProcessors:
        - blendShapeProcessors: [{shape: Lift0, startValue: 100}, {shape: Lifted0, endValue: 100}]
        - blendShapeProcessors: [{shape: Lifted9, endValue: 100}]
)");
  std::vector<CurlingEyelashProcessor>& windows = stage.Get<LashLiftingCurledEyelash>("Curl").curlingEyelashProcessors;
  for (const std::vector<std::string>& order :
       {std::vector<std::string>{"Lift0", "Lifted0"}, {"Tangle0", "Lifted0", "Lift0"}}) {
    SkinnedMeshRenderer& lashes = Lashes(order);
    // The same window is tied to a second renderer in the next round, where Lift0 has moved from
    // index 0 to 2, so indices kept from the first Init would be wrong.
    windows[0].Init(lashes);
    windows[0].Update(lashes, 0.25f);
    EXPECT_EQ(lashes.BlendShapeWeight(lashes.BlendShapeIndex("Lift0")), 75) << order.size();
    EXPECT_EQ(lashes.BlendShapeWeight(lashes.BlendShapeIndex("Lifted0")), 25) << order.size();
  }
  // The 7 in the expected text counts from the empty line that opens the raw string, so YAML added
  // above the second window changes it.
  EXPECT_THAT(FailureOf([&] { windows[1].Init(Lashes({"Lifted0"})); }),
              HasSubstr("test.yaml:7: Test/Lashes (SkinnedMeshRenderer) has no blend shape 'Lifted9'"));
}

}  // namespace
