#pragma once

#include "platform/data/curve.h"
#include "platform/scene/component.h"

class SpriteRenderer;
class Texture;

/// Gives the material on its object a gradient as the texture "_Gradient", which the shader `Gradient` draws along u.
class GradientToMaterialSampler : public Component {
 public:
  void Describe(Fields& fields) override;

  void AssignGradient() const;
  std::shared_ptr<Texture> SampleGradientToTexture() const;

  Gradient gradient;
  bool useSharedMaterial = false;

 private:
  void OnStart() override { AssignGradient(); }
};

/// Shows what the texture combinations make of two pictures and a mask.
class TextureTester : public Component {
 public:
  void Describe(Fields& fields) override;

  void Sum();
  /// Of the last result. Throws `std::logic_error` when there is none.
  void ClearExceptMask();
  void Mask();

  std::shared_ptr<Texture> output;
  Ref<SpriteRenderer> spriteRenderer;
  std::shared_ptr<Texture> first, second, clearMask;

 private:
  void Show(std::shared_ptr<Texture> result);
};
