#pragma once

#include "game/character/character.h"
#include "game/character/paintable_sets.h"
#include "game/tools/tool.h"

class PositionSetterAtRaycastToTip;
class SpherePainter;

class IToolProgressCounter {
 public:
  virtual float GetProgress() const = 0;

 protected:
  ~IToolProgressCounter() = default;
};

/// Reveals a look on the face where its tip passes. When it is put away the look finishes itself, so the player says
/// when it is enough. Each painter has an object of its own, with a `HitNearby`, scaled so that a radius of
/// `autoCompleteRadius` about an eye's anchor covers that eye's make-up and none of the other's.
class ToolMakeUpBase : public ToolBase, public IToolProgressCounter {
 public:
  void Describe(Fields& fields) override;

  /// `CurrentUpgrade` must be set.
  void ActiveTheTool(Action onCompleteAction) override;
  void DeactivateTheTool() override;
  /// Undo: puts the tool away, and the face back as it was when the tool came.
  void DeactivateForClearMakeUp();
  /// Gives the target eye `kind` without the player. Does nothing for null.
  void OnSkipEye(std::shared_ptr<const MakeUpUpgradeBase> kind);
  /// Hands the painters the current look and textures.
  void SetTargetTexture();

  /// Coverage is not measured, so this stays 0 and the prefabs keep the progress bar hidden.
  float GetProgress() const override { return Progress; }
  /// From its activation, while it is still flying in, to its deactivation.
  bool IsInUse() const { return isInUse_; }
  bool IsPaintingNormalMap() const { return !normalPainters.empty(); }
  PaintableTexturesSlotData GetSlotData() const;
  std::vector<Ref<SpherePainter>> GetAllPainters() const;
  static FaceWithBlendshapes& FaceWithBlendShapes();

  std::vector<Ref<SpherePainter>> painters;
  std::vector<Ref<SpherePainter>> emissionPainters;
  std::vector<Ref<SpherePainter>> normalPainters;
  int targetPaintMaterialIndex = 0;
  std::string mainTextureName;
  std::string emissionTextureName;
  Ref<PositionSetterAtRaycastToTip> toolEffectorPositionSetter;
  FacePositionType autoCompletePosition = FacePositionType::Eye;
  bool showProgressBar = true;
  bool showFaceGuide = false;
  std::string faceGuideId;
  float autoCompleteRadius = 0.25f;  ///< In two-eye play; otherwise the whole face is finished.

  std::shared_ptr<const MakeUpUpgradeBase> CurrentUpgrade;
  bool CanAutoCompleteOnDeactivate = true;  ///< Each activation sets it again.
  float Progress = 0;

 protected:
  virtual void SetGuide();
  /// Leaves copies of the painters with the client, which finish the look and then bake it.
  virtual void AutoComplete();

 private:
  bool HideUIButtonWhenActivate() const override { return false; }
  void OnToolStartedApply() override;
  void OnDeactivateOnlyIfActivated() override;
  void OnDeactivateOnlyIfNotActivated() override;

  void SetPaintableTexture();
  void SetPaintersEnabled(bool enabled) const;
  void ReleaseTexture() const;
  void ConfigurePaintSphere(SpherePainter& painter, const std::shared_ptr<Texture>& texture, Color color) const;
  /// Gives their holder.
  SceneObject& CreatePaintersForAutoCompletion() const;
  SpherePainter& CopySphereForAutoCompletion(const SpherePainter& painter, SceneObject& parent) const;

  std::shared_ptr<PaintableTexturesData> _paintableTextures;
  bool isInUse_ = false;
};

class ToolEyeShadow : public ToolMakeUpBase {};
class ToolSmallEyeShadow : public ToolMakeUpBase {};
class ToolLipstick : public ToolMakeUpBase {};
class ToolGlitter : public ToolMakeUpBase {};
