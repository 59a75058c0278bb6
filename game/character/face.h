#pragma once

#include "game/character/paintable_sets.h"
#include "game/character/scars.h"

class SkinnedMeshRenderer;

/// The client's face: the skin that takes make-up and shows scars.
class FaceWithBlendshapes : public Component {
 public:
  void Describe(Fields& fields) override;

  ::SkinnedMeshRenderer& SkinnedMeshRenderer() const;
  /// The face's own copy of the template, made on first use.
  const std::shared_ptr<Material>& GetInstantiatedMaterial();
  /// Gives the face another template, and so another skin. What was painted on the old one is lost.
  void SetFaceType(std::shared_ptr<Material> material);

  /// Has the face drawn as it is with make-up on. That change is slow, and should not share a frame with a tool's
  /// coming.
  void PrepareForMakeUp();
  /// The set that paints those slots, which all who ask for them share, with one more user counted.
  std::shared_ptr<PaintableTexturesData> GetPaintableForMaterial(int materialIndex, const std::string& mainTextureName,
                                                                 const std::string& emissionTextureName,
                                                                 bool isNormalMap);
  /// Counts one user fewer, down to none. The set stays until it is baked or cleared.
  void ReleaseTexture(const PaintableTexturesSlotData& slots);
  bool IsTextureBeingUsed(const PaintableTexturesSlotData& slots) { return GetPaintableTextureUsingCount(slots) > 0; }
  int GetPaintableTextureUsingCount(const PaintableTexturesSlotData& slots) {
    return PaintableTexturesCurrentUsingCount[slots];
  }
  /// Null when there is none.
  std::shared_ptr<PaintableTexturesData> GetPaintableTextureForSlot(const PaintableTexturesSlotData& slots) const;
  /// Keeps what the set's slots show now, for undo.
  void SaveMakeUpMaterial(const PaintableTexturesData& set);
  /// Starts to load a look's texture, which may be null, and frees its pixels when the face goes: the looks themselves
  /// stay loaded as long as their bars, and there are many.
  void Borrow(const std::shared_ptr<Texture>& look);

  /// The first use puts the veins on the face.
  ::FaceScarHandler& FaceScarHandler();
  void CleanScar() { FaceScarHandler().CleanScar(); }

  std::shared_ptr<Material> characterUvlFaceType;
  std::shared_ptr<Material> SavedMakeUpMaterial;
  std::vector<std::shared_ptr<PaintableTexturesData>> CurrentPaintableTexturesData;
  std::map<PaintableTexturesSlotData, int> PaintableTexturesCurrentUsingCount;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LoadVeinDataIfNotExist();

  bool _isMaterialInstantiated = false;
  std::shared_ptr<const VeinData> _veinData;
  std::optional<::FaceScarHandler> _faceScarHandler;
  std::vector<std::shared_ptr<Texture>> borrowed_;
};
