#pragma once

#include "game/tools/upgrader.h"

class DecalPainter;
class EyelashPaintable;
class MeshRenderer;
class SpherePainter;

/// Gives the wand and its painters the colour that was picked.
class MascaraUpgrader : public ToolUpgrader, public IEyelashToolItemPrepare {
 public:
  void Describe(Fields& fields) override;
  /// Aims the painters at that eye's lashes.
  void Prepare(Eyelash& eyelash) override;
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
  void ShowCurrentColor();
  void SetPainterColor(Color color, const Texture* sheen);
  void SetTheGlitterThings(bool isThisGlitterMascara);

  Ref<EyelashPaintable> lashes_;
};
