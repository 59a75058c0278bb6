#pragma once

#include "game/character/lash_styles.h"
#include "game/character/outfit_parts.h"

enum class CharacterOutfitType {
  None,
  Character1,
  Character2,
  Character3,
  Character4,
  Character5,
  Character6,
  Character7,
  Character8,
  Character9,
  Character10,
};

/// All that makes one client look like herself.
struct CharacterCustomizationData {
  void Describe(Fields& fields);

  std::string characterName = "Write characters name to remember";
  CharacterOutfitType outfitType = CharacterOutfitType::None;
  std::string hairId = "Hair";
  std::string shirtId, pantsId, shoeId;
  std::string glassesId;        ///< Empty for none.
  std::vector<float> features;  ///< Weights of the face's RoundJaw, SlimJaw, BroadNose and ButtonNose, in order.
  EyelashType eyelashType = EyelashType::Eyelash1;
  std::shared_ptr<Material> faceMaterial, bodyMaterial, eyeMaterial;
  std::shared_ptr<Material> eyebrowMaterial;  ///< When unset, the one that goes with the hair.
  std::shared_ptr<Material> lipMaterial, lipFlakeMaterial, acneMaterial;  ///< For models that have such parts.
};

class CharactersDataHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("characterData", characterData); }
  /// Throws `DataError` for an outfit that is not listed.
  const CharacterCustomizationData& Get(CharacterOutfitType outfit) const;

  std::vector<CharacterCustomizationData> characterData;
};

struct HairEyebrowMaterialRelation {
  void Describe(Fields& fields);

  std::string hairId;
  std::shared_ptr<Material> eyebrowMaterial;
};

class HairEyebrowMaterialRelationsData : public DataAsset {
 public:
  void Describe(Fields& fields) override;
  const std::shared_ptr<Material>& GetEyebrowMaterialForHair(const std::string& hairId) const;

  std::shared_ptr<Material> defaultMat;
  std::vector<HairEyebrowMaterialRelation> hairEyebrowRelations;
};

/// Dresses the client below it. Asking for a type of which she has no part throws `std::out_of_range`.
class CharacterCustomizer : public Component {
 public:
  using MaterialRef = std::shared_ptr<Material>;

  void Describe(Fields& fields) override;

  void CustomizeCharacter(CharacterOutfitType outfit);
  void CustomizeCharacter(const CharacterCustomizationData& data);
  /// Chooses the outfit that the operations without arguments read, and changes nothing on her.
  void SelectData(CharacterOutfitType outfit) { _selectedData = charactersDataHolder->Get(outfit); }
  /// Collects her parts anew.
  void Init();

  // An id that no part has hides them all.
  void CustomizeHairs(const std::string& id) { CustomizeBySettingActive(CustomizationType::Hair, id); }
  void CustomizeShirt(const std::string& id) { CustomizeBySettingActive(CustomizationType::Shirt, id); }
  void CustomizePants(const std::string& id) { CustomizeBySettingActive(CustomizationType::Pants, id); }
  void CustomizeShoes(const std::string& id) { CustomizeBySettingActive(CustomizationType::Shoe, id); }
  void CustomizeGlasses(const std::string& id) { CustomizeBySettingActive(CustomizationType::Glasses, id); }
  void CustomizeIris(const MaterialRef& material) { CustomizeByChangingMaterial(CustomizationType::Iris, material); }
  void CustomizeEyebrows(const MaterialRef& material) {
    CustomizeByChangingMaterial(CustomizationType::Eyebrow, material);
  }
  void CustomizeLipsMaterial(const MaterialRef& material);
  void CustomizeLipsTexture();
  void CustomizePaintableSkinMaterial();
  void CustomizeSkin(const MaterialRef& material);
  void CustomiseEyelashes(EyelashType type);

  void CustomizeBySettingActive(CustomizationType type, const std::string& id);
  void CustomizeByChangingMaterial(CustomizationType type, const MaterialRef& material);
  void CustomizeByChangingPaintableMaterial(CustomizationType type, const MaterialRef& material);

  /// The id of the first part of that type that shows.
  std::optional<std::string> GetActiveItemInCustomization(CustomizationType type) const;
  EyelashType GetCurrentEyelash() const {
    return Owner().RequireComponent<CharacterEyelashCreator>().GetActiveEyelash();
  }

  std::shared_ptr<const CharactersDataHolder> charactersDataHolder;
  std::shared_ptr<const HairEyebrowMaterialRelationsData> hairEyebrowMaterialRelationsData;
  CharacterOutfitType firstOutfit = CharacterOutfitType::Character1;  ///< What she wears when she is created.

 private:
  void OnCreate() override { CustomizeCharacter(firstOutfit); }
  void CollectCustomizations();
  template <class Item, class Value>
  void CustomizeAll(CustomizationType type, const Value& value);

  CharacterCustomizationData _selectedData;
  std::map<CustomizationType, std::vector<Ref<CharacterCustomizableItem>>> _customizations;
};
