/*
 * Makes textures at run time, from a gradient or from pictures, and puts them to use on a
 * renderer. The sampler bakes its gradient into a strip one pixel high at start. The tester passes
 * its results through Show, which keeps the latest in output as the input for ClearExceptMask.
 */
#include "framework/extras/texture_makers.h"

#include "framework/core/textures.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {
using TextureUtility = KZ_Renderer_Texture_TextureUtility;
}

void GradientToMaterialSampler::Describe(Fields& fields) {
  fields.Require("gradient", gradient);
  fields.Add("useSharedMaterial", useSharedMaterial);
}

void GradientToMaterialSampler::AssignGradient() const {
  // The shared material also changes other objects that use it; the renderer's own does not.
  auto& renderer = Owner().RequireComponent<Renderer>();
  (useSharedMaterial ? renderer.SharedMaterial() : renderer.OwnMaterial())
      ->SetTexture("_Gradient", SampleGradientToTexture());
}

std::shared_ptr<Texture> GradientToMaterialSampler::SampleGradientToTexture() const {
  constexpr int kWidth = 256;
  Bitmap pixels(kWidth, 1);
  // Pixel x samples the gradient at x / 256, so pixel 128 takes the middle and the last one 255 /
  // 256. Alpha is forced to 1, whatever the gradient holds.
  for (int x = 0; x < kWidth; ++x)
    pixels.At(x, 0) = ToPixel(gradient.Evaluate(static_cast<float>(x) / kWidth).WithAlpha(1));
  const auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->mipmaps = true;
  return texture;
}

void TextureTester::Describe(Fields& fields) {
  fields.Add("output", output);
  fields.Require("spriteRenderer", spriteRenderer);
  fields.Require("first", first);
  fields.Require("second", second);
  fields.Require("clearMask", clearMask);
}

void TextureTester::Sum() { Show(TextureUtility::Sum(*first, *second)); }

void TextureTester::ClearExceptMask() {
  if (!output) throw std::logic_error("There is no output to clear yet");
  // Starts from the last result, so repeated calls build on one another, and the new texture is
  // complete before Show replaces the old one.
  Show(TextureUtility::Multiply(*output, *clearMask));
}

void TextureTester::Mask() { Show(TextureUtility::Mask(*first, *clearMask, *second)); }

void TextureTester::Show(std::shared_ptr<Texture> result) {
  output = std::move(result);
  spriteRenderer->sprite = TextureUtility::ToSprite(output);
}
