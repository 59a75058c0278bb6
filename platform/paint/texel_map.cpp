/*
 * Assigns texels to the triangles of a sub-mesh by rasterising their uvs. `Of` hands out one
 * shared map per mesh, sub-mesh and size, and the constructor starts `Build` on another thread.
 * `Build` lets the triangles claim texels, grows the claimed islands outward, then packs the
 * claims into one array sorted by triangle, with `starts_` marking where each triangle's run
 * begins. Readers must call `Wait` first, since nothing else guards the arrays.
 */
#include "platform/paint/texel_map.h"

#include <numeric>

namespace {

/// Wide enough for filtering in the first smaller copies of the texture too.
constexpr int kSeamMargin = 4;
constexpr int kNobody = -1;
/// Lets a texel whose centre is on an edge count as inside despite rounding.
constexpr float kEdgeTolerance = 1e-4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The owner of every texel, while the map is being made.
class Claims {
 public:
  struct Claim {
    int triangle = kNobody;
    glm::u16vec2 shares;
  };

  explicit Claims(glm::ivec2 size) : size_(size), claims_(size.x * size.y) {}

  Claim& At(glm::ivec2 at) { return claims_[at.y * size_.x + at.x]; }

  /// Takes the texels whose centres lie in the triangle; its corners are in texels.
  void Fill(int triangle, Vec2 a, Vec2 b, Vec2 c) {
    const float area = Cross(b - a, c - a);
    // A triangle without area would divide by zero below. The sign of the area is kept, so both
    // windings give positive shares inside.
    if (area == 0) return;
    const glm::ivec2 min = glm::clamp(glm::min(a, glm::min(b, c)), Vec2(0), Vec2(size_));
    // The end is exclusive: a largest x of 3.7 becomes 4.7, is cut to 4, and texel 3 is the last
    // one visited.
    const glm::ivec2 end = glm::clamp(glm::max(a, glm::max(b, c)) + 1.0f, Vec2(0), Vec2(size_));
    const Vec2 ab = (b - a) / area;
    const Vec2 ac = (c - a) / area;
    for (int y = min.y; y < end.y; ++y) {
      for (int x = min.x; x < end.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - a;
        // The weights of `b` and `c`; that of `a` is what is left to 1. For corners (0,0), (4,0),
        // (0,4) the centre (0.5,0.5) gives 0.125 and 0.125, leaving 0.75.
        const Vec2 shares(Cross(offset, ac), Cross(ab, offset));
        if (std::min({shares.x, shares.y, 1 - shares.x - shares.y}) >= -kEdgeTolerance) Take({x, y}, triangle, shares);
      }
    }
  }

  /// For a triangle so thin that it may hold no texel's centre.
  void TakeMiddle(int triangle, Vec2 a, Vec2 b, Vec2 c) {
    // The clamp keeps the conversion to int in range, and a middle far outside lands on -1 or on
    // the size, which `IsFree` turns down.
    Take(glm::clamp((a + b + c) / 3.0f, Vec2(-1), Vec2(size_)), triangle, Vec2(1.0f / 3));
  }

  // Starts from the claimed texels that have a free neighbour and spreads one ring per pass. A new
  // texel copies its neighbour's triangle and shares, so it is painted like the nearby border of
  // the island.
  void GrowIslands() {
    std::vector<glm::ivec2> edge;
    for (int y = 0; y < size_.y; ++y) {
      for (int x = 0; x < size_.x; ++x) {
        if (!IsFree({x, y}) &&
            std::ranges::any_of(kSteps, [&](auto step) { return IsFree(glm::ivec2(x, y) + step); })) {
          edge.emplace_back(x, y);
        }
      }
    }
    for (int ring = 0; ring < kSeamMargin; ++ring) {
      // Takes the previous ring out and leaves `edge` empty to collect the next one.
      for (const glm::ivec2 from : std::exchange(edge, {})) {
        for (const glm::ivec2 step : kSteps) {
          if (IsFree(from + step)) At(edge.emplace_back(from + step)) = At(from);
        }
      }
    }
  }

 private:
  static constexpr std::array<glm::ivec2, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

  bool IsFree(glm::ivec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < size_.x && at.y < size_.y && At(at).triangle == kNobody;
  }
  void Take(glm::ivec2 at, int triangle, Vec2 shares) {
    // The first claim stays, so where uvs overlap the triangle with the lower index wins.
    if (IsFree(at)) At(at) = {triangle, glm::clamp(shares, 0.0f, 1.0f) * TexelMap::kWholeShare};
  }

  glm::ivec2 size_;
  std::vector<Claim> claims_;
};

}  // namespace

std::shared_ptr<const TexelMap> TexelMap::Of(const std::shared_ptr<Mesh>& mesh, int subMesh, glm::ivec2 size) {
  static std::map<std::tuple<const Mesh*, int, int, int>, std::weak_ptr<const TexelMap>> known;
  // Keeps the table from growing with maps nobody holds. A living map owns its mesh, so the raw
  // pointer in its key cannot meanwhile come to mean another mesh.
  std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<const TexelMap>& entry = known[{mesh.get(), subMesh, size.x, size.y}];
  if (!entry.expired()) return entry.lock();
  const auto map = std::make_shared<const TexelMap>(mesh, subMesh, size);
  entry = map;
  return map;
}

TexelMap::TexelMap(std::shared_ptr<const Mesh> mesh, int subMesh, glm::ivec2 size) : mesh_(std::move(mesh)) {
  const MeshData& data = mesh_->Data();
  indices_ = std::span(data.indices).subspan(data.subMeshes[subMesh].first, data.subMeshes[subMesh].count);
  // The uvs are copied for the thread, but the indices are read in place through the span, so the
  // mesh's index list must not change while the map exists.
  built_ = std::async(std::launch::async, &TexelMap::Build, this, data.uvs, size);
}

void TexelMap::Build(const std::vector<Vec2>& uvs, glm::ivec2 size) {
  starts_.resize(TriangleCount() + 1);

  Claims claims(size);
  // Every triangle fills before any takes its middle, so a sliver gets only a texel that no
  // triangle covers properly.
  for (const auto take : {&Claims::Fill, &Claims::TakeMiddle}) {
    for (int triangle = 0; triangle < TriangleCount(); ++triangle) {
      const auto corner = [&](int index) { return uvs[Corners(triangle)[index]] * Vec2(size); };
      (claims.*take)(triangle, corner(0), corner(1), corner(2));
    }
  }
  claims.GrowIslands();

  const auto forEachClaimed = [&](auto visit) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (const Claims::Claim& claim = claims.At({x, y}); claim.triangle != kNobody) visit(claim, x, y);
      }
    }
  };
  // Counts are stored one place late so that the running sum turns them into starts: counts 2, 0,
  // 3 become 0, 2, 2, 5, and triangle 1 has an empty run.
  forEachClaimed([&](const Claims::Claim& claim, int, int) { ++starts_[claim.triangle + 1]; });
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  texels_.resize(starts_.back());
  // A separate write position per triangle, because `starts_` itself must stay as it is for
  // `Texels`.
  std::vector<uint32_t> next = starts_;
  forEachClaimed([&](const Claims::Claim& claim, int x, int y) {
    texels_[next[claim.triangle]++] = {{x, y}, claim.shares};
  });
}
