/*
 * Defines the parts of a model that an outfit can change, in three kinds: shown or hidden by id,
 * given a new shared material, or given a material to paint on. Each concrete part joins one of
 * these to a fixed CustomizationType through OutfitPart. A customizer can therefore group parts by
 * type and call Customize on the matching kind.
 */
#pragma once

#include "platform/scene/component.h"

class Material;

enum class CustomizationType { None, Hair, Body, Eyebrow, Iris, Lip, LipFlake, Shirt, Pants, Shoe, Glasses };
enum class HairType { None, Hair1, Hair2, Hair3, Hair4, Hair5, Hair6, Hair7, Hair8, Hair9, Hair10 };
enum class ClothesType { None, Cloth1, Cloth2, Cloth3, Cloth4, Cloth5, Cloth6, Cloth7, Cloth8, Cloth9, Cloth10 };
enum class GlassesType { None, Glasses1, Glasses2, Glasses3 };

/// A part of the client's model that an outfit decides about. Without an `id` in the data, it goes by its object's
/// name.
class CharacterCustomizableItem : public Component {
 public:
  // Marks an id as not set. Id() compares against this exact text, so data that carries it
  // unchanged also falls back to the object's name.
  static constexpr const char* kNoId = "give it a unique id";

  void Describe(Fields& fields) override;
  const std::string& Id() const { return id == kNoId ? Owner().name : id; }
  // Both must match: a Shirt named "A" does not answer to Hair with id "A".
  bool CanCustomize(CustomizationType type, const std::string& otherId) const {
    return type == customizationType && otherId == Id();
  }

  // Set by the constructor, but the data may override it. It must then still suit the class,
  // because callers cast parts by their type.
  CustomizationType customizationType;
  std::string id = kNoId;

 protected:
  explicit CharacterCustomizableItem(CustomizationType type) : customizationType(type) {}
};

/// One of several, of which an outfit shows one.
class CustomizableItemBySettingActive : public CharacterCustomizableItem {
 public:
  using CharacterCustomizableItem::CharacterCustomizableItem;
  // Called on every part of a type with the same id, this leaves the matching ones on and turns
  // the rest off. An id that no part has hides them all.
  void Customize(const std::string& activeId) { Owner().SetActive(Id() == activeId); }
};

class CustomizableItemByChangeMaterial : public CharacterCustomizableItem {
 public:
  using CharacterCustomizableItem::CharacterCustomizableItem;
  void Customize(const std::shared_ptr<Material>& material);
};

/// Takes a material as its second, to be painted on. Without a paintable texture it stays as it is.
class CustomizableItemByPaintableSetUp : public CharacterCustomizableItem {
 public:
  using CharacterCustomizableItem::CharacterCustomizableItem;
  void Describe(Fields& fields) override;
  void Customize(const std::shared_ptr<Material>& material) { Rebind(Owner(), material, targetIndex, materialName); }
  static void Rebind(SceneObject& object, const std::shared_ptr<Material>& material, int slotIndex = 1,
                     const std::string& slotName = "_BaseMap");

  // The slot index and name go to the paintable texture's set-up; the place among the renderer's
  // materials is fixed in Rebind.
  int targetIndex = 1;
  std::string materialName = "_BaseMap";
};

// Gives a part a default constructor that fills in its type, so the structs below need none of
// their own.
template <class Base, CustomizationType Type>
struct OutfitPart : Base {
  OutfitPart() : Base(Type) {}
};

// The hairType is a label only as far as Customize goes, which compares Id().
struct Hair : OutfitPart<CustomizableItemBySettingActive, CustomizationType::Hair> {
  void Describe(Fields& fields) override;
  HairType hairType = HairType::None;
};

struct Shirt : OutfitPart<CustomizableItemBySettingActive, CustomizationType::Shirt> {
  void Describe(Fields& fields) override;
  ClothesType clothesType = ClothesType::None;
};

struct Glasses : OutfitPart<CustomizableItemBySettingActive, CustomizationType::Glasses> {
  void Describe(Fields& fields) override;
  GlassesType glassesType = GlassesType::None;
};

struct Pants : OutfitPart<CustomizableItemBySettingActive, CustomizationType::Pants> {};
struct Shoe : OutfitPart<CustomizableItemBySettingActive, CustomizationType::Shoe> {};
struct Eyebrow : OutfitPart<CustomizableItemByChangeMaterial, CustomizationType::Eyebrow> {};
struct Eye : OutfitPart<CustomizableItemByChangeMaterial, CustomizationType::Iris> {};
struct LipCustomizable : OutfitPart<CustomizableItemByChangeMaterial, CustomizationType::Lip> {};
// Customize here rebinds the painted material; the skin's base material has to be set on the
// renderer directly.
struct Skin : OutfitPart<CustomizableItemByPaintableSetUp, CustomizationType::Body> {};
