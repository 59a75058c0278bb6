/*
 * Turns a character's outfit data into changes on the model below the customizer. The data is
 * chosen by outfit type or passed in, kept in _selectedData, and the parts are gathered anew by
 * type. Hair, clothes and glasses are picked by id, and materials go to eyes, brows, lips and
 * skin. Lashes are left to CharacterEyelashCreator, and the face comes last with its template and
 * its shape weights.
 */
#include "game/character/outfits.h"

#include <array>

#include "game/character/face.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

void CharacterCustomizationData::Describe(Fields& fields) {
  fields.Add("characterName", characterName);
  fields.Add("outfitType", outfitType);
  fields.Add("hairId", hairId);
  fields.Add("shirtId", shirtId);
  fields.Add("pantsId", pantsId);
  fields.Add("shoeId", shoeId);
  fields.Add("glassesId", glassesId);
  fields.Add("features", features);
  fields.Add("eyelashType", eyelashType);
  fields.Require("faceMaterial", faceMaterial);
  fields.Require("bodyMaterial", bodyMaterial);
  fields.Require("eyeMaterial", eyeMaterial);
  fields.Add("eyebrowMaterial", eyebrowMaterial);
  fields.Add("lipMaterial", lipMaterial);
  fields.Add("lipFlakeMaterial", lipFlakeMaterial);
  fields.Add("acneMaterial", acneMaterial);
}

const CharacterCustomizationData& CharactersDataHolder::Get(CharacterOutfitType outfit) const {
  // The first entry with this type wins if the data lists it twice.
  const auto found = std::ranges::find(characterData, outfit, &CharacterCustomizationData::outfitType);
  if (found == characterData.end()) throw DataError(ResourcePath() + ": " + EnumName(outfit) + " is not listed");
  return *found;
}

void HairEyebrowMaterialRelation::Describe(Fields& fields) {
  fields.Require("hairId", hairId);
  fields.Require("eyebrowMaterial", eyebrowMaterial);
}

void HairEyebrowMaterialRelationsData::Describe(Fields& fields) {
  fields.Require("defaultMat", defaultMat);
  fields.Add("hairEyebrowRelations", hairEyebrowRelations);
}

const std::shared_ptr<Material>& HairEyebrowMaterialRelationsData::GetEyebrowMaterialForHair(
    const std::string& hairId) const {
  const auto found = std::ranges::find(hairEyebrowRelations, hairId, &HairEyebrowMaterialRelation::hairId);
  // A hair without an entry of its own gets the default brows, so the list need only name the
  // exceptions.
  return found == hairEyebrowRelations.end() ? defaultMat : found->eyebrowMaterial;
}

void CharacterCustomizer::Describe(Fields& fields) {
  fields.Require("charactersDataHolder", charactersDataHolder);
  fields.Require("hairEyebrowMaterialRelationsData", hairEyebrowMaterialRelationsData);
  fields.Add("firstOutfit", firstOutfit);
}

void CharacterCustomizer::Init() {
  // Without clearing, a second Init would list each part twice.
  _customizations.clear();
  CollectCustomizations();
}

void CharacterCustomizer::CollectCustomizations() {
  // Parts that an earlier outfit hid are inactive, and must be found again to be shown by the
  // next.
  for (auto* item : Owner().GetComponentsInChildren<CharacterCustomizableItem>(Inactive::Include)) {
    _customizations[item->customizationType].push_back(item);
  }
}

void CharacterCustomizer::CustomizeCharacter(CharacterOutfitType outfit) {
  SelectData(outfit);
  // Passes the member itself, so the other overload then assigns _selectedData to itself, which
  // changes nothing.
  CustomizeCharacter(_selectedData);
}

void CharacterCustomizer::CustomizeCharacter(const CharacterCustomizationData& data) {
  // Has to come before the steps below: the lip texture and the paintable skin read _selectedData,
  // not the argument.
  _selectedData = data;
  Init();
  CustomizeHairs(data.hairId);
  CustomizeShirt(data.shirtId);
  CustomizePants(data.pantsId);
  CustomizeShoes(data.shoeId);
  CustomizeGlasses(data.glassesId);
  CustomizeIris(data.eyeMaterial);
  // An outfit's own brows go before those that suit its hair.
  CustomizeEyebrows(data.eyebrowMaterial ? data.eyebrowMaterial
                                         : hairEyebrowMaterialRelationsData->GetEyebrowMaterialForHair(data.hairId));
  CustomizeLipsMaterial(data.lipMaterial);
  CustomizeLipsTexture();
  CustomizePaintableSkinMaterial();
  CustomizeSkin(data.bodyMaterial);
  CustomiseEyelashes(data.eyelashType);

  // The order is the meaning of the features list: its first number is the weight of RoundJaw, its
  // last possible one that of ButtonNose.
  static const std::array kFeatureShapes = {NamedBlendShape("RoundJaw"), NamedBlendShape("SlimJaw"),
                                            NamedBlendShape("BroadNose"), NamedBlendShape("ButtonNose")};
  FaceWithBlendshapes& face = *Ref(Owner().GetComponentInChildren<FaceWithBlendshapes>());
  // Drops the face's own material copy, so the next one is made from this outfit's template.
  face.SetFaceType(data.faceMaterial);
  SkinnedMeshRenderer& skin = face.SkinnedMeshRenderer();
  // With features of {0, 50}, RoundJaw gets 0, SlimJaw gets 50 and the two nose shapes keep the
  // weights they had. A fifth number makes at() throw.
  for (size_t i = 0; i < data.features.size(); ++i)
    skin.SetBlendShapeWeight(kFeatureShapes.at(i).In(skin), data.features[i]);
}

template <class Item, class Value>
void CharacterCustomizer::CustomizeAll(CustomizationType type, const Value& value) {
  // Throws if no part of this type was collected, and the cast throws if a part's type in the data
  // does not suit its class. Init must have run first.
  for (const Ref<CharacterCustomizableItem>& item : _customizations.at(type))
    dynamic_cast<Item&>(*item).Customize(value);
}

void CharacterCustomizer::CustomizeBySettingActive(CustomizationType type, const std::string& id) {
  CustomizeAll<CustomizableItemBySettingActive>(type, id);
}

void CharacterCustomizer::CustomizeByChangingMaterial(CustomizationType type, const MaterialRef& material) {
  CustomizeAll<CustomizableItemByChangeMaterial>(type, material);
}

void CharacterCustomizer::CustomizeByChangingPaintableMaterial(CustomizationType type, const MaterialRef& material) {
  CustomizeAll<CustomizableItemByPaintableSetUp>(type, material);
}

void CharacterCustomizer::CustomizeLipsMaterial(const MaterialRef& material) {
  // Searches by class instead of using the collected map, so a model without lips is passed over
  // without an error.
  for (auto* lips : Owner().GetComponentsInChildren<LipCustomizable>(Inactive::Include)) lips->Customize(material);
}

void CharacterCustomizer::CustomizeLipsTexture() {
  // The flakes are optional; without them the lips' paintable texture keeps its material.
  if (!_selectedData.lipFlakeMaterial) return;
  for (auto* lips : Owner().GetComponentsInChildren<LipCustomizable>(Inactive::Include)) {
    // Lips are a change-material part, so their Customize would replace the shared material.
    // Rebind reaches the paintable texture on the same object, with its default slot 1 and
    // "_BaseMap".
    CustomizableItemByPaintableSetUp::Rebind(lips->Owner(), _selectedData.lipFlakeMaterial);
  }
}

void CharacterCustomizer::CustomizePaintableSkinMaterial() {
  // Skipping a missing material also skips the lookup by type, which would throw for a model
  // without a Body part.
  if (_selectedData.acneMaterial)
    CustomizeByChangingPaintableMaterial(CustomizationType::Body, _selectedData.acneMaterial);
}

void CharacterCustomizer::CustomizeSkin(const MaterialRef& material) {
  for (auto* skin : Owner().GetComponentsInChildren<Skin>(Inactive::Include)) {
    // Bypasses Skin's own Customize, which would hand the material to the paintable texture
    // instead.
    skin->Owner().RequireComponent<Renderer>().SetSharedMaterial(material);
  }
}

void CharacterCustomizer::CustomiseEyelashes(EyelashType type) {
  for (const Direction direction : {Direction::Right, Direction::Left}) {
    Owner().RequireComponent<CharacterEyelashCreator>().SetEyelash(type, direction);
  }
}

std::optional<std::string> CharacterCustomizer::GetActiveItemInCustomization(CustomizationType type) const {
  for (const Ref<CharacterCustomizableItem>& item : _customizations.at(type)) {
    // Asks for the whole hierarchy, so a part that is switched on below a hidden parent does not
    // count. The first one found is returned.
    if (item->Owner().IsActiveInHierarchy()) return item->Id();
  }
  // Collected parts of which none shows give no value; a type with no parts at all throws above
  // instead.
  return std::nullopt;
}
