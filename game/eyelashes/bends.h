#pragma once

#include <optional>

#include "framework/core/speed_calculator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component.h"

/// Bends one tuft of lashes while the mascara's wand pushes its collider, and lets it sink back afterwards.
class PaintingEyelashBlendShapeTrigger : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `force` is the share of the whole bend that a second of pushing gives.
  void ApplyForce(float force);
  void SetProgress(float progress);

  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  int blendShapeIndex = 0;
  float startValue = 0;
  float endValue = 100;
  KZ_SpeedCalculator speedCalculator;
  float refreshSpeed = 0.1f;

 private:
  void OnCreate() override { SetProgress(0); }
  void OnUpdate() override;
  void OnLateUpdate() override { _canRefresh = true; }
  void OnDisable() override;

  bool _canRefresh = false;
};

/// Lines the `Eyelash` above it with bend triggers, when it is first shown.
class PainterEyelashBlendShapeSetUp : public Component {
 public:
  void Describe(Fields& fields) override;

  int blendShapeCount = 20;
  int blendShapeStartIndex = 10;
  /// The shape of the first trigger, when data names it: it then sets `blendShapeStartIndex` in the lashes' mesh.
  std::optional<NamedBlendShape> firstBlendShape;
  float capsuleRadius = 0.1f;
  float capsuleHeight = 0.2f;

 private:
  void OnCreate() override { SetUp(); }
  void SetUp();
};
