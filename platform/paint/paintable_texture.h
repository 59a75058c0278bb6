#pragma once

#include "platform/paint/stroke.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

class Material;
class Mesh;
class MeshRenderer;
class TexelMap;

/// A texture property of one of a renderer's materials.
struct PaintSlot {
  void Describe(Fields& fields);

  int index = 0;
  std::string name = "_MainTex";
};

/// Gives its object's renderer a material of its own in one slot, so that paint does not show on all who shared it.
/// It acts whenever a paintable texture of the object takes that material.
class MaterialCloner : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("index", index); }

  int index = 0;
};

/// A texture that painters can change, on the `MeshRenderer` of the same object. While it is activated it stands in its
/// slot, beginning as a copy of what was there. Painting is done in memory, and needs no graphics context.
class PaintableTexture : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Does nothing when it is activated already. It activates itself when it starts.
  void Activate();
  /// Drops the paint, and gives the slot its old texture back unless it has been given another.
  void Deactivate();
  /// The same, but what has been painted stays in the slot, as a plain texture.
  void Bake();
  /// What the slot shows now, as a texture that further painting does not change; null when it shows nothing.
  std::shared_ptr<Texture> Snapshot() const;
  bool IsActivated() const { return current_ != nullptr; }
  /// The texture being painted; null unless activated.
  const std::shared_ptr<Texture>& Current() const { return current_; }

  /// The material that the renderer now has in the slot. Throws when it has no such slot.
  const std::shared_ptr<Material>& GetMaterial() const;
  /// Moves the painted texture to `slot`, after that or the renderer's material has changed.
  void UpdateMaterial();
  /// Takes `size` from the slot's own texture, if it has one.
  void CopySize();
  /// Of the texture that is painted on in place of a slot's texture of `size`.
  static Texture::Kind KindPaintedAt(glm::ivec2 size);
  /// Begins anew from the slot's own texture, if it is activated.
  void CopyTexture();

  /// Moves the texels whose points on the posed mesh lie in `stroke` toward `paint`.
  void Apply(const Stroke& stroke, const Paint& paint);

  PaintSlot slot;
  Vec2 size{512};
  int group = 0;             ///< For painters that name no target.
  Color fill = kClear;       ///< What it begins as when the slot has no texture.
  bool isNormalMap = false;  ///< It then begins flat instead.

 private:
  void OnEnable() override { RunningList<PaintableTexture>::Add(*this); }
  void OnStart() override { Activate(); }
  void OnDisable() override { RunningList<PaintableTexture>::Remove(*this); }
  void OnDestroy() override { Deactivate(); }

  bool IsPainted() const { return current_ && current_->Version() > 0; }
  MeshRenderer& GetRenderer() const;
  /// What the slot holds when the painted texture is not in it.
  std::shared_ptr<Texture> SlotsOwnTexture() const;
  void TakeSlot();
  void LeaveSlot();
  void Begin();
  void FollowPose(const Mesh& posed);
  std::vector<int> UnsettledInReach(const Stroke& stroke) const;

  std::shared_ptr<Texture> current_;
  std::shared_ptr<Material> host_;
  std::string hostProperty_;
  std::shared_ptr<Texture> displaced_;
  std::shared_ptr<const TexelMap> map_;

  // The mesh in the world, as it was last painted.
  std::tuple<const Mesh*, int, Mat4> pose_;
  std::vector<Vec3> points_;
  std::vector<Bounds> runBounds_;  ///< Of each run of triangles.

  /// By triangle: all its texels have become `lastPaint_`. A painter that rests, or covers the whole mesh, would
  /// otherwise go over them in every frame.
  std::vector<char> settled_;
  Paint lastPaint_;
  int lastVersion_ = 0;
};
