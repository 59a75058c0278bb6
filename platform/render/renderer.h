#pragma once

#include "platform/render/drawable.h"
#include "platform/render/texture.h"

class Sprite;

/// Something drawn with materials, one in each slot. A slot's material is *shared* with whoever else has it, until
/// `OwnMaterial` swaps it for a copy.
class Renderer : public Drawable {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  void Describe(Fields& fields) override;

  const Materials& SharedMaterials() const { return materials_.empty() ? DefaultMaterials() : materials_; }
  void SetSharedMaterials(Materials materials) { materials_ = std::move(materials); }
  /// Every slot's `OwnMaterial`.
  const Materials& OwnMaterials();

  // These throw for a slot that there is not.
  const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const { return SharedMaterials().at(slot); }
  void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
  /// A material that only this renderer has, to be changed freely.
  const std::shared_ptr<Material>& OwnMaterial(int slot = 0);
  /// Takes a `Material::Copy` as the slot's own; any other material is copied when `OwnMaterial` asks for it.
  void SetOwnMaterial(std::shared_ptr<Material> material, int slot = 0);

  int sortingOrder = 0;  ///< Added to the order of its blended materials.
  /// The kinds of picture that will be laid in place of its main texture while it shows, such as a painted copy. They
  /// are drawn ahead as well; see `PrepareForDrawing`.
  std::vector<Texture::Kind> picturesToCome;

 protected:
  friend void PrepareForDrawing(const std::vector<Renderer*>& renderers);

  /// Calls `draw` with a small frame buffer of the screen's kind bound, in which a texture that the graphics context
  /// does not have yet is bound as a stand-in (`Texture::StandIns`). Does nothing without a graphics context.
  void DrawOutOfSight(const std::function<void(const View&)>& draw);
  /// Adds what it may draw, whether it runs or not, with a quad in place of any mesh: the driver's shaders depend on
  /// the materials, their states and the kinds of texture alone. Each material as it is and with each of
  /// `picturesToCome`.
  virtual void SubmitAsIs(DrawList& list);
  /// Each material once with each of `pictures` in place of its main texture.
  void SubmitAsIs(DrawList& list, const std::vector<const Texture*>& pictures);

 private:
  /// Gets the textures ready, so that coming into view does not hold a frame up.
  void OnStart() override;
  /// The materials of a renderer that was given none.
  virtual const Materials& DefaultMaterials() const = 0;

  Materials materials_;
  Materials own_;          ///< By slot; it counts while the slot still holds it.
  bool prepared_ = false;  ///< By `PrepareForDrawing`; a copy is not.
};

/// Draws a mesh: each sub-mesh with its slot's material, and the last one again with any further materials.
class MeshRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  /// The mesh as it is seen now, in the object's space; null when there is none.
  virtual const Mesh* PosedMesh() { return mesh.get(); }
  /// The sub-mesh that the material of `slot` is drawn on. There must be a mesh.
  int SubMeshOf(int slot) const;

  std::shared_ptr<Mesh> mesh;

 private:
  void SubmitAsIs(DrawList& list) override;
  const Materials& DefaultMaterials() const override;
};

/// Draws a sprite in its object's x-y plane, to be read from the -z side.
class SpriteRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  std::shared_ptr<Sprite> sprite;
  Color color = kWhite;

 private:
  void SubmitAsIs(DrawList& list) override;
  const Materials& DefaultMaterials() const override;
};

/// Unlit, blended and two-sided: the material of sprites and particles that name none.
const Renderer::Materials& DefaultSpriteMaterials();

/// Draws every material of `renderers`, running or not, once and out of sight, so that the graphics context has
/// compiled their shaders for the states and kinds of texture they are drawn with before they first show. Without a GPU
/// a first draw with a new material can take longer than a frame. Meshes and textures are left to their first draw.
/// A renderer that was prepared before is passed over, with the materials it had then. Does nothing without a graphics
/// context.
void PrepareForDrawing(const std::vector<Renderer*>& renderers);

/// Calls `draw` with a small frame buffer of the screen's kind bound, in which a texture that the graphics context does
/// not have yet is bound as a stand-in (`Texture::StandIns`). Does nothing without a graphics context.
void DrawOutOfSight(const std::function<void(const View&)>& draw);
