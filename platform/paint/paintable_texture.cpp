/*
 * Puts a paintable copy of a texture into a renderer's material and blends paint into the texels
 * whose surface points a stroke covers. Begin makes the copy, TakeSlot swaps it in and remembers
 * what it displaced, and LeaveSlot swaps that back. Apply takes each triangle's texels from the
 * TexelMap, brings the posed mesh into the world, picks the triangles within reach and paints them
 * in parallel. Triangles that have fully become the current paint are marked in settled_ and
 * skipped until the paint, map or texture changes.
 */
#include "platform/paint/paintable_texture.h"

#include "platform/base/parallel.h"
#include "platform/paint/texel_map.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

constexpr Color kFlatNormal{0.5f, 0.5f, 1};
constexpr int kTexelsPerThread = 4000;
constexpr int kTrianglesPerRun = 32;

/// Goes at least one step in each channel that differs, so that faint strokes arrive in the end.
Pixel Toward(Pixel from, Pixel to, float strength) {
  // Colours count by their alphas, or the first paint on a clear texel would be mixed with a colour that nobody sees.
  const float arriving = to.a * strength;
  const float cover = from.a * (1 - strength) + arriving;
  const auto step = [](int start, int goal, float share) {
    const int length = std::max(1, static_cast<int>(std::abs(goal - start) * share + 0.5f));
    return start + std::clamp(goal - start, -length, length);
  };
  // From alpha 0 toward alpha 200 at strength 0.5, arriving and cover are both 100, so the share
  // is 1: the colour arrives at once while alpha goes only to 100. Where both alphas are 0 there
  // is no cover to divide by.
  const float colorShare = cover > 0 ? arriving / cover : strength;
  return Pixel(step(from.r, to.r, colorShare), step(from.g, to.g, colorShare), step(from.b, to.b, colorShare),
               step(from.a, to.a, strength));
}

/// What painting one triangle came to.
struct Outcome {
  PixelRect changed;
  bool settled = true;
};

// Holds no state that Run changes except the canvas, so threads can share one painter as long as
// their texel lists do not overlap. The stroke, paint and canvas are held by reference and must
// outlive it.
class TrianglePainter {
 public:
  TrianglePainter(const Stroke& stroke, const Paint& paint, Bitmap& canvas)
      : stroke_(stroke), paint_(paint), look_(paint.texture ? &paint.texture->Pixels() : nullptr), canvas_(canvas) {}

  Outcome Run(std::span<const TexelMap::Texel> texels, Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 towardB = (b - a) / TexelMap::kWholeShare;
    const Vec3 towardC = (c - a) / TexelMap::kWholeShare;
    Outcome outcome;
    for (const auto [at, shares] : texels) {
      Pixel& pixel = canvas_.At(at.x, at.y);
      const Pixel goal = GoalOf(at, pixel);
      if (HasArrived(pixel, goal)) continue;
      const Vec2 along(shares);
      if (const float strength = stroke_.StrengthAt(a + towardB * along.x + towardC * along.y); strength > 0) {
        pixel = Toward(pixel, goal, strength);
        outcome.changed.Include({at, glm::ivec2(at) + 1});
      }
      // Texels outside the stroke count too, so a triangle that is only partly covered stays
      // unsettled until its last texel has arrived.
      outcome.settled &= HasArrived(pixel, goal);
    }
    return outcome;
  }

 private:
  static bool HasArrived(Pixel pixel, Pixel goal) { return pixel == goal || (pixel.a == 0 && goal.a == 0); }

  Pixel GoalOf(glm::ivec2 at, Pixel present) const {
    Pixel goal = tint_;
    if (look_) goal = Modulate(look_->Stretched(at, canvas_.Size()), tint_);
    if (paint_.keepAlpha) goal.a = present.a;
    return goal;
  }

  const Stroke& stroke_;
  const Paint& paint_;
  // Initialised from paint_, which must therefore stay declared above it.
  const Pixel tint_ = ToPixel(paint_.color);
  const Bitmap* look_;
  Bitmap& canvas_;
};

}  // namespace

void PaintSlot::Describe(Fields& fields) {
  fields.Add("index", index);
  fields.Add("name", name);
}

void PaintableTexture::Describe(Fields& fields) {
  fields.Add("slot", slot);
  fields.Add("size", size);
  fields.Add("group", group);
  fields.Add("fill", fill);
  fields.Add("isNormalMap", isNormalMap);
}

MeshRenderer& PaintableTexture::GetRenderer() const { return Owner().RequireComponent<MeshRenderer>(); }

const std::shared_ptr<Material>& PaintableTexture::GetMaterial() const {
  return GetRenderer().SharedMaterial(slot.index);
}

std::shared_ptr<Texture> PaintableTexture::SlotsOwnTexture() const {
  const std::shared_ptr<Texture> texture = GetMaterial()->GetTexture(slot.name);
  return texture == current_ ? displaced_ : texture;
}

void PaintableTexture::Activate() {
  if (!IsActivated()) Begin();
}

void PaintableTexture::Deactivate() {
  // Has to come before current_ is dropped, since it recognises the painted texture by it.
  LeaveSlot();
  current_ = nullptr;
  map_ = nullptr;
}

void PaintableTexture::Bake() {
  // Deactivate puts displaced_ back into the slot, so naming the painted texture there makes it
  // stay. Without any paint the original returns instead.
  if (IsPainted()) displaced_ = current_;
  Deactivate();
}

std::shared_ptr<Texture> PaintableTexture::Snapshot() const {
  return IsPainted() ? std::make_shared<Texture>(current_->Pixels()) : SlotsOwnTexture();
}

Texture::Kind PaintableTexture::KindPaintedAt(glm::ivec2 size) { return Texture::Kind::Of(size, true); }

void PaintableTexture::Begin() {
  // Frees the slot first, so that the copy below is made from the original and not from earlier
  // paint.
  LeaveSlot();
  const glm::ivec2 texels = glm::clamp(size, Vec2(1), Vec2(Texture::kLargestSide));
  const std::shared_ptr<Texture> original = GetMaterial()->GetTexture(slot.name);
  current_ = std::make_shared<Texture>(original ? original->Pixels().Resized(texels)
                                                : Bitmap(texels.x, texels.y, isNormalMap ? kFlatNormal : fill));
  current_->mipmaps = true;
  TakeSlot();
}

void PaintableTexture::TakeSlot() {
  MeshRenderer& renderer = GetRenderer();
  // Must precede GetMaterial, because owning a material changes which one the renderer has in the
  // slot.
  for (const MaterialCloner* cloner : Owner().GetComponents<MaterialCloner>()) {
    if (cloner->index == slot.index) renderer.OwnMaterial(slot.index);
  }
  host_ = GetMaterial();
  // Kept apart from slot, which may be changed before LeaveSlot has to find the old place.
  hostProperty_ = slot.name;
  // A material cloned while painted already holds current_. Taking that as displaced_ would lose
  // the original, and LeaveSlot would put the paint back in its own place.
  if (const auto there = host_->GetTexture(slot.name); there != current_) displaced_ = there;
  host_->SetTexture(slot.name, current_);
  // Now, rather than as a stutter under the first stroke.
  map_ = renderer.mesh ? TexelMap::Of(renderer.mesh, renderer.SubMeshOf(slot.index), current_->Size()) : nullptr;
  // Apply will find map_ already in place and not count it as new, so whatever was worked out for
  // the former map has to be cleared here.
  settled_.clear();
  pose_ = {};
}

void PaintableTexture::LeaveSlot() {
  if (host_ && host_->GetTexture(hostProperty_) == current_) host_->SetTexture(hostProperty_, displaced_);
  host_ = nullptr;
}

void PaintableTexture::UpdateMaterial() {
  if (!IsActivated()) return;
  LeaveSlot();
  TakeSlot();
}

void PaintableTexture::CopySize() {
  if (const std::shared_ptr<Texture> original = SlotsOwnTexture()) size = original->Size();
}

void PaintableTexture::CopyTexture() {
  if (IsActivated()) Begin();
}

void PaintableTexture::FollowPose(const Mesh& posed) {
  const Mat4& toWorld = Owner().WorldMatrix();
  const std::tuple pose(&posed, posed.Version(), toWorld);
  // While mesh, version and matrix are all unchanged, the points and bounds of the last call still
  // hold.
  if (std::exchange(pose_, pose) == pose) return;
  const glm::mat3 turn(toWorld);
  points_ = posed.Data().positions;
  for (Vec3& point : points_) point = turn * point + Vec3(toWorld[3]);
  // Rounds up, so that a last, shorter run has its own box: 100 triangles make 4 runs, the last of
  // 4 triangles.
  runBounds_.assign((map_->TriangleCount() + kTrianglesPerRun - 1) / kTrianglesPerRun, {});
  for (int triangle = 0; triangle < map_->TriangleCount(); ++triangle) {
    for (const uint32_t corner : map_->Corners(triangle))
      runBounds_[triangle / kTrianglesPerRun].Include(points_[corner]);
  }
}

std::vector<int> PaintableTexture::UnsettledInReach(const Stroke& stroke) const {
  std::vector<int> triangles;
  for (int run = 0; run < std::ssize(runBounds_); ++run) {
    if (!stroke.Reaches(runBounds_[run])) continue;
    const int end = std::min((run + 1) * kTrianglesPerRun, map_->TriangleCount());
    for (int triangle = run * kTrianglesPerRun; triangle < end; ++triangle) {
      if (settled_[triangle]) continue;
      Bounds bounds;
      for (const uint32_t corner : map_->Corners(triangle)) bounds.Include(points_[corner]);
      if (stroke.Reaches(bounds)) triangles.push_back(triangle);
    }
  }
  return triangles;
}

void PaintableTexture::Apply(const Stroke& stroke, const Paint& paint) {
  MeshRenderer& renderer = GetRenderer();
  const Mesh* posed = IsActivated() ? renderer.PosedMesh() : nullptr;
  if (!posed || !stroke.Reaches(posed->GetBounds().Transformed(Owner().WorldMatrix()))) return;

  // The renderer may have been given another mesh.
  const auto map = TexelMap::Of(renderer.mesh, renderer.SubMeshOf(slot.index), current_->Size());
  map->Wait();
  const bool isNewMap = std::exchange(map_, map) != map;
  if (isNewMap) pose_ = {};
  // The marks hold for one map, one paint and one state of the texture. A version other than the
  // one stored after the last Apply means that something else has edited the texels.
  if (isNewMap || paint != lastPaint_ || current_->Version() != lastVersion_) settled_.clear();
  settled_.resize(map->TriangleCount());

  FollowPose(*posed);
  const std::vector<int> triangles = UnsettledInReach(stroke);
  // Starts at 1 so that the division below is defined when no triangle is in reach.
  size_t texelCount = 1;
  for (const int triangle : triangles) texelCount += map->Texels(triangle).size();

  current_->Edit([&](Bitmap& canvas) {
    const TrianglePainter painter(stroke, paint, canvas);
    // One element per triangle lets the threads write without locks; settled_ and the changed
    // rectangle are merged afterwards on the calling thread.
    std::vector<Outcome> outcomes(triangles.size());
    // The second argument comes to the number of triangles that hold about kTexelsPerThread
    // texels: 200 triangles with a texelCount of 16000 give 50.
    ParallelFor(triangles.size(), triangles.size() * kTexelsPerThread / texelCount, [&](int first, int end) {
      for (int i = first; i < end; ++i) {
        const std::span corners = map->Corners(triangles[i]);
        outcomes[i] =
            painter.Run(map->Texels(triangles[i]), points_[corners[0]], points_[corners[1]], points_[corners[2]]);
      }
    });
    PixelRect changed;
    for (size_t i = 0; i < triangles.size(); ++i) {
      settled_[triangles[i]] = outcomes[i].settled;
      changed.Include(outcomes[i].changed);
    }
    return changed;
  });
  lastPaint_ = paint;
  lastVersion_ = current_->Version();
}
