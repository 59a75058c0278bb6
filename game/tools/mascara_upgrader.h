#pragma once

#include "game/tools/upgrader.h"

class DecalPainter;
class MeshRenderer;
class SpherePainter;

/// Gives the wand and its painters the colour that was picked.
class MascaraUpgrader : public ToolUpgrader {
 public:
  void Describe(Fields& fields) override;
  /// Brings a tool that is out of sight back in.
  void UpgradeItems(const UpgradeKind& kind) override;

  Ref<MeshRenderer> mascaraTool;
  Ref<SpherePainter> paintSphere;
  std::vector<Ref<SpherePainter>> paintSpheres;
  Ref<DecalPainter> paintDecal;
  Ref<SceneObject> glitterMascara;      ///< Shown with colours that glitter.
  Ref<SceneObject> antiGlitterMascara;  ///< Shown with the others; optional.
  UpgradeKind CurrentUpgradeTypeEnum;
  bool newColor = true;  ///< Nothing has been painted since the last change.

 private:
  void OnCreate() override;
  void ShowCurrentColor();
  void SetPainterColor(Color color, const std::shared_ptr<Texture>& coat);
  void SetTheGlitterThings(bool isThisGlitterMascara);
};
