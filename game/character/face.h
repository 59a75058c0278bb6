#pragma once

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

  /// The first use puts the veins on the face.
  ::FaceScarHandler& FaceScarHandler();
  void CleanScar() { FaceScarHandler().CleanScar(); }

  std::shared_ptr<Material> characterUvlFaceType;

 private:
  void OnEnable() override;
  void LoadVeinDataIfNotExist();

  bool _isMaterialInstantiated = false;
  std::shared_ptr<const VeinData> _veinData;
  std::optional<::FaceScarHandler> _faceScarHandler;
};
