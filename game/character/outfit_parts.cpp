/*
 * Reads the parts' data and carries out the two ways of changing a material: replacing the
 * renderer's shared one, or handing a new one to the object's paintable texture.
 */
#include "game/character/outfit_parts.h"

#include "framework/core/materials.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/renderer.h"

void CharacterCustomizableItem::Describe(Fields& fields) {
  fields.Add("customizationType", customizationType);
  fields.Add("id", id);
}

void CustomizableItemByChangeMaterial::Customize(const std::shared_ptr<Material>& material) {
  Owner().RequireComponent<Renderer>().SetSharedMaterial(material);
}

void CustomizableItemByPaintableSetUp::Describe(Fields& fields) {
  CharacterCustomizableItem::Describe(fields);
  fields.Add("targetIndex", targetIndex);
  fields.Add("materialName", materialName);
}

// Static, so that it also serves objects whose part is not a CustomizableItemByPaintableSetUp,
// such as the lips.
void CustomizableItemByPaintableSetUp::Rebind(SceneObject& object, const std::shared_ptr<Material>& material,
                                              int slotIndex, const std::string& slotName) {
  // Counted from zero, so 1 is the second material.
  constexpr int kPaintedMaterial = 1;
  if (auto* paintable = object.GetComponent<PaintableTexture>()) {
    KZ_Renderer_Material_PaintableSetUpHelper::ChangeMaterial(*paintable, kPaintedMaterial, material, slotIndex,
                                                              slotName);
  }
}

void Hair::Describe(Fields& fields) {
  // The base goes first; without this call the part would lose its customizationType and id from
  // the data.
  OutfitPart::Describe(fields);
  fields.Add("hairType", hairType);
}

void Shirt::Describe(Fields& fields) {
  OutfitPart::Describe(fields);
  fields.Add("clothesType", clothesType);
}

void Glasses::Describe(Fields& fields) {
  OutfitPart::Describe(fields);
  fields.Add("glassesType", glassesType);
}
