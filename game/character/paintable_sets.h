#pragma once

#include "platform/scene/component.h"

class FaceWithBlendshapes;
class MaterialCloner;
class PaintableTexture;

/// The slots of the face's material that a set of textures paints.
struct PaintableTexturesSlotData {
  static constexpr const char* kNormalMap = "_NormalMap";

  auto operator<=>(const PaintableTexturesSlotData&) const = default;

  int Index = 0;  ///< Of the material.
  std::string MainTextureName;
  std::string EmissionTextureName;
  std::string NormalTextureName;  ///< Empty for a set without a normal map.
};

/// The textures on which one kind of make-up is painted. It is gone once it is baked or cleared, or its face is; baking
/// or clearing it then does nothing.
class PaintableTexturesData {
 public:
  /// Adds the textures to the face's object.
  PaintableTexturesData(FaceWithBlendshapes& face, const PaintableTexturesSlotData& slots);

  void Activate() const;
  /// Undo: gives those slots back what the face last saved for them.
  void ClearMakeUp(const std::string& mainTextureName, const std::string& emissionTextureName,
                   const std::string& normalMapName);
  /// Bakes the paint into the slots.
  void RemovePaintableTextures();

  /// Whether both paint slots of the same names, of whichever material.
  bool Equals(const PaintableTexturesData& other) const {
    return IsEqual(other.slots_.MainTextureName, other.slots_.EmissionTextureName) &&
           slots_.NormalTextureName == other.slots_.NormalTextureName;
  }
  bool IsEqual(const std::string& main, const std::string& emission) const {
    return !IsGone() && slots_.MainTextureName == main && slots_.EmissionTextureName == emission;
  }
  bool IsGone() const { return !mainTexture; }
  const PaintableTexturesSlotData& GetSlotData() const { return slots_; }
  /// Those of its three that exist.
  std::vector<PaintableTexture*> Textures() const;
  MaterialCloner* GetMaterialCloner() const;

  Ref<PaintableTexture> mainTexture;
  Ref<PaintableTexture> emissionTexture;
  Ref<PaintableTexture> normalTexture;
  Ref<FaceWithBlendshapes> FaceWithBlendShapes;

 private:
  /// Takes the set off the face, which may have held the last pointer to it.
  void Remove();

  PaintableTexturesSlotData slots_;
};
