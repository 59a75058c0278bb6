#include "platform/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/frame_buffer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

void Renderer::OnStart() {
  for (const auto& material : SharedMaterials()) {
    if (material) material->PreloadTextures();
  }
}

void Renderer::Describe(Fields& fields) {
  fields.Add("materials", materials_);
  fields.Add("sortingOrder", sortingOrder);
}

const Renderer::Materials& Renderer::OwnMaterials() {
  for (size_t slot = 0; slot < SharedMaterials().size(); ++slot) OwnMaterial(slot);
  return materials_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
  // Takes over the whole list in force before one slot changes, so the other slots keep their
  // materials and a list of defaults is not written to. A slot out of range throws.
  materials_ = SharedMaterials();
  materials_.at(slot) = std::move(material);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial(int slot) {
  const std::shared_ptr<Material> material = SharedMaterial(slot);
  own_.resize(SharedMaterials().size());
  // If a slot holds the shared A, the first call puts a copy in its place and in own_, and later
  // calls find the two equal and return that copy. Once SetSharedMaterial puts B there they
  // differ, and B is copied in turn.
  if (material && material != own_[slot]) SetOwnMaterial(material->Copy(), slot);
  return SharedMaterial(slot);
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material, int slot) {
  SetSharedMaterial(material, slot);
  own_.resize(materials_.size());
  // Only a copy counts as owned; a loaded material given here is still copied by OwnMaterial
  // before it is handed out for changes.
  own_[slot] = material && material->IsCopy() ? material : nullptr;
}

void Renderer::SubmitAsIs(DrawList& list) {
  for (const auto& material : SharedMaterials()) {
    // Not where the object is: one that waits out of sight at a scale of 0 would be passed over.
    if (material) list.Add({.mesh = Mesh::Quad().get(), .material = material.get()});
  }
  // A picture set later can call for another variant of the program, as when an untextured
  // material becomes textured, so each expected kind is drawn too.
  std::vector<const Texture*> coming;
  for (const Texture::Kind& kind : picturesToCome) coming.push_back(&Texture::StandInOf(kind));
  SubmitAsIs(list, coming);
}

void Renderer::SubmitAsIs(DrawList& list, const std::vector<const Texture*>& pictures) {
  for (const auto& material : SharedMaterials()) {
    if (!material) continue;
    for (const Texture* picture : pictures)
      list.Add({.mesh = Mesh::Quad().get(), .material = material.get(), .picture = picture});
  }
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("mesh", mesh);
}

const Renderer::Materials& MeshRenderer::DefaultMaterials() const {
  // One material serves all mesh renderers that have none, so changes to it have to go through
  // OwnMaterial.
  static const Materials plain{std::make_shared<Material>()};
  return mesh && !mesh->materials.empty() ? mesh->materials : plain;
}

// Slots past the last sub-mesh draw that one again: with two sub-meshes, slots 0, 1 and 2 give 0,
// 1 and 1. The result is never -1, because a Mesh has at least one.
int MeshRenderer::SubMeshOf(int slot) const { return std::min<int>(slot, mesh->Data().subMeshes.size() - 1); }

void MeshRenderer::Submit(DrawList& list) {
  const Mesh* posed = PosedMesh();
  if (!posed) return;
  const Materials& materials = SharedMaterials();
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    if (!materials[slot]) continue;
    // The entry holds plain pointers, so the mesh and the material must live until the list is
    // drawn.
    list.Add({.mesh = posed,
              .subMesh = SubMeshOf(slot),
              .material = materials[slot].get(),
              .matrix = Owner().WorldMatrix(),
              .sortingOrder = sortingOrder});
  }
}

void MeshRenderer::SubmitAsIs(DrawList& list) {
  if (!mesh) return;
  Renderer::SubmitAsIs(list);
  for (const auto& material : SharedMaterials()) {
    // Overlays may be set only after this, and Surface then gives a flattened picture in place of
    // the main texture.
    if (const Texture* flattened = material ? material->FlattenedStandIn() : nullptr)
      list.Add({.mesh = Mesh::Quad().get(), .material = material.get(), .picture = flattened});
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("color", color);
}

const Renderer::Materials& SpriteRenderer::DefaultMaterials() const { return DefaultSpriteMaterials(); }

void SpriteRenderer::SubmitAsIs(DrawList& list) {
  // Submit always passes a picture of the sprite, so the materials are not drawn with their own
  // surface here.
  if (sprite) Renderer::SubmitAsIs(list, sprite->TexturesOfEachKind());
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite || !SharedMaterial()) return;
  const Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
  // The quad is centred on its origin, so it is shifted to bring the pivot there: a pivot of (0,
  // 0) and a size of 2 by 1 move it by (1, 0.5). The scaling comes later, so the shift is in
  // unscaled units.
  const Mat4 centered = glm::translate(Owner().WorldMatrix(), Vec3((0.5f - sprite->pivot) * size, 0));
  // Screen pixels for one unit of the sprite at its distance. The scale may be negative for a
  // mirrored object, hence abs. Divided by the sprite's own density below, 50 on screen against
  // 100 in the sprite asks for a texture at 0.5.
  const float pixelsPerUnit = list.GetView().PixelsPerMetre(Owner().Position()) * std::abs(Owner().Scale().y);
  list.Add({.mesh = Mesh::Quad().get(),
            .material = SharedMaterial().get(),
            .picture = &sprite->TextureAt(pixelsPerUnit / sprite->pixelsPerUnit),
            .matrix = glm::scale(centered, Vec3(size, 1)),
            .tint = color,
            .sortingOrder = sortingOrder});
}

const Renderer::Materials& DefaultSpriteMaterials() {
  static const Renderer::Materials materials{Assets::Load<Material>("materials/sprite")};
  return materials;
}

void DrawOutOfSight(const std::function<void(const View&)>& draw) {
  if (!Graphics::IsAvailable()) return;
  // Small, since what is drawn matters only to the driver; like the screen in all else.
  constexpr glm::ivec2 kSize{16, 16};
  const FrameBuffer frame(kSize, Graphics::IsAccelerated());
  frame.Bind();
  // Uploading every mesh and picture of a level, shown or not, would cost more memory than the shaders save time.
  const Texture::StandIns standIns;
  // The box reaches from -1 to 1 on each axis, which holds the whole unit quad at the origin.
  draw({glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f), Vec3(0), Quat(1, 0, 0, 0), Vec2(kSize)});
}

void PrepareForDrawing(const std::vector<Renderer*>& renderers) {
  std::vector<Renderer*> fresh;
  // The mark is set while picking, so a renderer listed twice is taken once, and later calls pass
  // over it.
  std::ranges::copy_if(renderers, std::back_inserter(fresh),
                       [](Renderer* renderer) { return !std::exchange(renderer->prepared_, true); });
  if (fresh.empty()) return;
  DrawOutOfSight([&](const View& view) {
    DrawList list(view, false);
    for (Renderer* renderer : fresh) RunGuarded(renderer, [&] { renderer->SubmitAsIs(list); });
    list.Draw();
  });
}
