/*
 * Adds paintable textures to a face's object for the slots of one material, and takes them away
 * again in one of two ways. RemovePaintableTextures bakes the paint into the material first, while
 * ClearMakeUp puts the saved textures back instead. Both end in Remove, after which the empty
 * mainTexture marks the set as gone, so a later call of either returns at once.
 */
#include "game/character/paintable_sets.h"

#include "framework/core/materials.h"
#include "game/character/face.h"
#include "platform/base/log.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"

namespace {

constexpr Vec2 kSize{1024};
constexpr int kEmissionGroup = 60;
constexpr int kNormalGroup = 10;

}  // namespace

PaintableTexturesData::PaintableTexturesData(FaceWithBlendshapes& face, const PaintableTexturesSlotData& slots)
    : FaceWithBlendShapes(face), slots_(slots) {
  const auto add = [&](const std::string& slot, bool withCloner) -> PaintableTexture& {
    PaintableTexture& texture =
        KZ_Renderer_Material_PaintableSetUpHelper::SetUp(face.Owner(), slots.Index, slot, withCloner);
    texture.size = kSize;
    return texture;
  };
  // Only this call asks for a cloner: the slots share one material, and GetMaterialCloner finds
  // the cloner by that material's index.
  mainTexture = add(slots.MainTextureName, true);
  emissionTexture = add(slots.EmissionTextureName, false);
  emissionTexture->group = kEmissionGroup;
  if (slots.NormalTextureName.empty()) return;
  normalTexture = add(slots.NormalTextureName, false);
  normalTexture->group = kNormalGroup;
  normalTexture->isNormalMap = true;
}

std::vector<PaintableTexture*> PaintableTexturesData::Textures() const {
  std::vector<PaintableTexture*> textures;
  for (const Ref<PaintableTexture>& texture : {mainTexture, emissionTexture, normalTexture}) {
    if (texture) textures.push_back(texture.Get());
  }
  return textures;
}

MaterialCloner* PaintableTexturesData::GetMaterialCloner() const {
  for (MaterialCloner* cloner : FaceWithBlendShapes->Owner().GetComponents<MaterialCloner>()) {
    if (cloner->index == slots_.Index) return cloner;
  }
  return nullptr;
}

void PaintableTexturesData::Activate() const {
  for (PaintableTexture* texture : Textures()) texture->Activate();
}

void PaintableTexturesData::ClearMakeUp(const std::string& mainTextureName, const std::string& emissionTextureName,
                                        const std::string& normalMapName) {
  if (IsGone()) return;
  // The material is reached through mainTexture, so the slots must be restored before Remove
  // destroys it.
  const auto restore = [&material = *mainTexture->GetMaterial(), this](const std::string& slot) {
    material.SetTexture(slot, FaceWithBlendShapes->SavedMakeUpMaterial->GetTexture(slot));
  };
  restore(mainTextureName);
  restore(emissionTextureName);
  if (normalTexture) restore(normalMapName);
  Remove();
}

void PaintableTexturesData::RemovePaintableTextures() {
  if (IsGone()) return;
  Log::Info("Deactivating textures");
  for (PaintableTexture* texture : Textures()) {
    // The paint has to reach the material before Remove destroys the textures that hold it.
    texture->UpdateMaterial();
    texture->Bake();
  }
  Remove();
}

void PaintableTexturesData::Remove() {
  if (MaterialCloner* cloner = GetMaterialCloner()) cloner->DestroyImmediately();
  for (PaintableTexture* texture : Textures()) texture->DestroyImmediately();
  auto& sets = FaceWithBlendShapes->CurrentPaintableTexturesData;
  // Destroying the textures has emptied mainTexture, which is how the set is found in the face's
  // list. The erase comes last because it may delete this object.
  sets.erase(std::ranges::find_if(sets, &PaintableTexturesData::IsGone));
}
