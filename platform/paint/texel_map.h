#pragma once

#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/mesh.h"

/// Which texels of a texture each triangle of a sub-mesh shows, and where on the triangle they lie. A texel belongs to
/// one triangle at most. Unused texels just outside an island go with their neighbours, so that no seam shows.
class TexelMap {
 public:
  struct Texel {
    glm::u16vec2 at;
    glm::u16vec2 shares;  ///< Of the second and third corners, in `kWholeShare`ths.
  };
  static constexpr float kWholeShare = UINT16_MAX;

  /// Shared by all who ask for the same while any of them keeps it.
  static std::shared_ptr<const TexelMap> Of(const std::shared_ptr<Mesh>& mesh, int subMesh, glm::ivec2 size);
  /// The texels are worked out on another thread.
  TexelMap(std::shared_ptr<const Mesh> mesh, int subMesh, glm::ivec2 size);

  /// Must have returned before `Texels` is called.
  void Wait() const { built_.get(); }
  int TriangleCount() const { return indices_.size() / 3; }
  /// Its three vertices.
  std::span<const uint32_t> Corners(int triangle) const { return indices_.subspan(3 * triangle, 3); }
  std::span<const Texel> Texels(int triangle) const {
    return {texels_.data() + starts_[triangle], texels_.data() + starts_[triangle + 1]};
  }

 private:
  void Build(const std::vector<Vec2>& uvs, glm::ivec2 size);

  std::shared_ptr<const Mesh> mesh_;
  std::span<const uint32_t> indices_;
  std::vector<uint32_t> starts_;
  std::vector<Texel> texels_;
  std::shared_future<void> built_;  ///< Last, so that nothing else goes before the thread has ended.
};
