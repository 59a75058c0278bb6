#include <fmt/format.h>

#include "art/kit/model.h"
#include "art/kit/shapes.h"
#include "platform/data/asset.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

/// Where "Bring in a model" in docs/designing.md puts the camera, with a field of view of 30, before a model whose box
/// runs from `low` to `high` and whose front faces it.
Vec3 FramingCamera(Vec3 low, Vec3 high) {
  const Vec3 size = high - low;
  const float distance = std::max(4 * size.x, 2.2f * size.y);
  return {(low.x + high.x) / 2, (low.y + high.y) / 2, low.z - distance};
}

/// Writes models/brought/box, which fills the box from `low` to `high`.
void AddBox(Vec3 low, Vec3 high) {
  art::Node box{.name = "Box"};
  box.Add(art::RoundedBox(high - low, 0.01f).Move((low + high) / 2.0f),
          {.name = "Red", .color = art::Color(1, 0, 0, 1), .unlit = true});
  const std::filesystem::path folder = UserFolder() / "assets";
  art::WriteModel(folder, "brought/box", {box});
  Assets::AddFolder(folder);
}

struct Seen {
  bool touchesTheEdge = false;
  glm::ivec2 size{0};  ///< Of what it covers, in pixels.
};

/// What is drawn over the black of a camera that shows nothing else.
Seen Drawn(const Bitmap& picture) {
  glm::ivec2 low(picture.Size()), high(-1);
  Seen seen;
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      const Pixel pixel = picture.At(x, y);
      if (std::max({pixel.r, pixel.g, pixel.b}) < 64) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
      seen.touchesTheEdge |= x == 0 || y == 0 || x == picture.Size().x - 1 || y == picture.Size().y - 1;
    }
  }
  seen.size = glm::max(high - low + 1, 0);
  return seen;
}

TEST(BroughtModel, TheGuidesFramingShowsAModelWholeAndLargeWhateverItsSize) {
  const struct {
    const char* what;
    Vec3 low, high;
    std::optional<Vec3> camera;  ///< Where the framing is not followed.
  } models[] = {
      {"1.6 m across, off the middle", {-0.7f, 0, -0.6f}, {0.9f, 1.55f, 0.55f}},
      {"the same, nearer than the framing", {-0.7f, 0, -0.6f}, {0.9f, 1.55f, 0.55f}, Vec3(0, 0.9f, -5)},
      {"a small lamp", {-0.15f, 0, -0.15f}, {0.15f, 0.6f, 0.15f}},
      {"a long couch", {-1.5f, -1.05f, -0.5f}, {1.5f, -0.05f, 0.5f}},
      {"a tall shelf", {-0.3f, 0, -0.2f}, {0.3f, 2.4f, 0.2f}},
  };
  for (const auto& [what, low, high, otherCamera] : models) {
    SCOPED_TRACE(what);
    InAnotherProcess([&] {
      Stage stage({.display = Display::OffScreen});
      AddBox(low, high);
      const Vec3 camera = otherCamera.value_or(FramingCamera(low, high));
      stage.Load(
          fmt::format("- {{name: Camera, position: [{}, {}, {}], components: {{Camera: {{fieldOfView: 30}}}}}}\n"
                      "- {{name: Box, model: models/brought/box}}",
                      camera.x, camera.y, camera.z));
      const Seen seen = Drawn(stage.Screenshot());
      EXPECT_EQ(seen.touchesTheEdge, otherCamera.has_value());
      // Nor lost in the distance: it fills most of the width, or of the height.
      EXPECT_GT(std::max(seen.size.x / 540.0f, seen.size.y / 960.0f), 0.7f) << seen.size.x << " x " << seen.size.y;
    });
  }
}

TEST(BroughtModel, TheGuidesExampleShowsTheWholePouf) {
  const std::filesystem::path folder = UserFolder() / "assets";
  std::filesystem::create_directories(folder / "models/brought");
  std::filesystem::copy_file(Assets::File("models/props/pouf.glb"), folder / "models/brought/pouf.glb");
  Assets::AddFolder(folder);
  Stage stage({.display = Display::OffScreen});
  stage.Load(R"(
- {name: Camera, position: [0, -0.84, -2.4], components: {Camera: {fieldOfView: 30}}}
- prefab: key_light
- {name: Pouf, model: models/brought/pouf, materials: {PropMatte: {colors: {_Color: "#FFE0A0"}}}}
)");
  const Bitmap picture = stage.Screenshot();
  const Seen seen = Drawn(picture);
  EXPECT_FALSE(seen.touchesTheEdge);
  EXPECT_GT(seen.size.x / 540.0f, 0.7f);
}

}  // namespace
