#pragma once

#include "framework/core/executors.h"

class Material;
class PaintableTexture;
class Renderer;

class KZ_Renderer_Material_MaterialChangeUtility {
 public:
  static void ChangeSharedMaterial(Renderer& renderer, int index, std::shared_ptr<Material> material);
  /// The renderer's other slots become its own too.
  static void ChangeInstanceMaterial(Renderer& renderer, int index, std::shared_ptr<Material> material);
};

class KZ_Renderer_Material_PaintableSetUpHelper {
 public:
  /// The texture is not yet activated, so that its size and group can still be set.
  static PaintableTexture& SetUp(SceneObject& object, int slotIndex, const std::string& slotName,
                                 bool addMaterialCloner);
  /// Gives the renderer another material, and starts the painting anew from that material's texture.
  static void ChangeMaterial(PaintableTexture& paintableTexture, int materialIndex, std::shared_ptr<Material> material,
                             int slotIndex, const std::string& slotName);
};

/// Pulses the colour and the emission of its object's renderer.
class KZ_Renderer_Material_MaterialAnimator : public KZ_Execute_TimeBasedExecutor {
 public:
  void Describe(Fields& fields) override;

  void Execute() override;
  void StartAnimation();
  /// Puts back the material as it was found.
  void StopAnimation();

  Ref<Renderer> meshRenderer;
  float animWaitTime = 0.2f;  ///< Seconds at each end.
  float animDuration = 0.5f;  ///< Seconds there and back.
  Color endEmissionColor{1, 0, 0, 1};
  Color endColor = kWhite;
  bool emission = false;
  bool execute = false;  ///< Whether `Execute` starts the pulse.
  float startAlpha = 1;  ///< The colour's alpha between pulses.

 private:
  void TakeRenderer();
  Routine Pulse();
  Wait TweenColors(const std::shared_ptr<Material>& material, Color color, Color emissionColor);

  std::shared_ptr<Material> _defaultMaterial;
  bool _canAnimate = false;
  RoutineId pulse_{};
};
