#include <fmt/core.h>

#include "platform/render/bitmap.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

// When a make-up step ends, its tool goes on painting about the eye or the lips until the whole of the look's texture
// is on the face. So a texture may hold only what the tool's own stroke paints, or the finish adds paint that the
// player never put there.

constexpr float kSeen = 0.25f;  ///< The cover from which paint on the face is plain to see.
constexpr float kMm = 0.001f;

class LookTextures : public testing::Test {
 protected:
  LookTextures() {
    stage_.Load(R"(
- {name: Client, model: models/client}
- {name: LinerPath, model: models/make_up/liner_path}
)");
    // Make-up is put on while her eyes are shut.
    auto& face = stage_.Get<SkinnedMeshRenderer>("Face");
    for (const char* blink : {"BlinkLeft", "BlinkRight"}) face.SetBlendShapeWeight(face.BlendShapeIndex(blink), 100);
    shut_ = face.BakeMesh();
  }

  /// Where the look's texture visibly covers her shut face, as points of the face in the stage.
  std::vector<Vec3> Covered(const std::string& look) const {
    const std::string file = fmt::format("textures/looks/{}.png", look);
    const Bitmap texture = Bitmap::DecodePng(ReadFile(Assets::File(file)), file);
    const SceneObject& face = stage_.Find("Face");
    const MeshData& mesh = shut_->Data();
    const Vec2 size(texture.Size());
    std::vector<Vec3> covered;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec2 a = mesh.uvs[mesh.indices[i]] * size, b = mesh.uvs[mesh.indices[i + 1]] * size,
                 c = mesh.uvs[mesh.indices[i + 2]] * size;
      const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      if (std::abs(area) < 1e-6f) continue;
      const glm::ivec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0));
      const glm::ivec2 high = glm::min(glm::ceil(glm::max(a, glm::max(b, c))), size - 1.0f);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
          if (texture.At(x, y).a < kSeen * 255) continue;
          const Vec2 p = Vec2(x, y) + 0.5f;
          const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
          const float v = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
          if (u < 0 || v < 0 || u + v > 1) continue;
          const Vec3 local = u * mesh.positions[mesh.indices[i]] + v * mesh.positions[mesh.indices[i + 1]] +
                             (1 - u - v) * mesh.positions[mesh.indices[i + 2]];
          covered.push_back(face.TransformPoint(local));
        }
      }
    }
    return covered;
  }

  Stage stage_;
  std::shared_ptr<Mesh> shut_;
};

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const float along = glm::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
  return glm::distance(point, glm::mix(from, to, along));
}

// The pen only moves along its line, from the inner corner to the tip of the wing.
TEST_F(LookTextures, EveryLinerLiesWhereThePenPassesOnItsLine) {
  // The radius of the pen's painter, at the scale of every make-up painter.
  constexpr float kReach = 0.026f * 0.22f;
  std::vector<Vec3> line;
  for (int point = 0; point < 7; ++point)
    line.push_back(stage_.Find(fmt::format("LinerPath/Point{}", point)).Position());
  for (const char* look : {"wing", "cat", "double", "floating", "hearts", "gilded"}) {
    const std::vector<Vec3> covered = Covered(fmt::format("eyeliner_{}", look));
    ASSERT_GT(covered.size(), 1000u) << look;
    float farthest = 0;
    for (Vec3 point : covered) {
      point.x = std::abs(point.x);
      float distance = 1;
      for (size_t i = 1; i < line.size(); ++i)
        distance = std::min(distance, DistanceToSegment(point, line[i - 1], line[i]));
      farthest = std::max(farthest, distance);
    }
    EXPECT_LT(farthest, kReach) << look << ": " << farthest / kMm << " mm from the line, the pen reaches "
                                << kReach / kMm;
  }
}

/// The outline that the dashes of a guide draw on the left half of the face, as seen from the front. It bulges
/// everywhere but where it dips a little between the lips, so its hull stands for it.
class Outline {
 public:
  explicit Outline(const std::string& guide) {
    std::vector<Vec2> points;
    for (const Vec3 p : Assets::Load<Mesh>("models/make_up/guides#" + guide)->Data().positions) {
      if (p.x >= 0) points.push_back(Vec2(p));
    }
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [&](Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a) > 0; };
    for (int pass = 0; pass < 2; ++pass) {
      const size_t start = hull_.size();
      for (const Vec2 p : points) {
        while (hull_.size() >= start + 2 && !turnsLeft(hull_[hull_.size() - 2], hull_.back(), p)) hull_.pop_back();
        hull_.push_back(p);
      }
      hull_.pop_back();
      std::ranges::reverse(points);
    }
  }

  /// How far `point` lies outside the outline, or 0 within it.
  float Outside(Vec2 point) const {
    float outside = 0;
    for (size_t i = 0; i < hull_.size(); ++i) {
      const Vec2 from = hull_[i], to = hull_[(i + 1) % hull_.size()];
      outside = std::max(outside, -Cross(to - from, point - from) / glm::length(to - from));
    }
    return outside;
  }

 private:
  static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  std::vector<Vec2> hull_;
};

// A brush or a stick that is rubbed where the dashes show paints within them, and the finish fills them.
TEST_F(LookTextures, EveryInnerShadeAndLipstickLiesWithinTheDashesThatGuideIt) {
  constexpr float kMargin = 1.5f * kMm;
  const struct {
    std::string guide;
    std::string family;
    std::vector<std::string> looks;
  } kCases[] = {
      {"InnerCorners", "inner", {"pearl", "gold", "candy", "ice", "mint", "lilac"}},
      {"Lips", "lipstick", {"cream", "bubblegum", "coral", "cherry", "orchid", "gold", "starlight"}},
  };
  for (const auto& [guide, family, looks] : kCases) {
    const Outline outline(guide);
    for (const std::string& look : looks) {
      const std::vector<Vec3> covered = Covered(family + "_" + look);
      ASSERT_GT(covered.size(), 1000u) << look;
      float farthest = 0;
      for (const Vec3 point : covered) farthest = std::max(farthest, outline.Outside({std::abs(point.x), point.y}));
      EXPECT_LT(farthest, kMargin) << family << " " << look << ": " << farthest / kMm << " mm outside the dashes";
    }
  }
}

}  // namespace
