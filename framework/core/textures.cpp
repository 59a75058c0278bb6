/*
 * Builds new textures on the processor, pixel by pixel, and leaves the sources as they were. Sum,
 * Multiply and Mask differ only in the function they hand to `Combined`, which walks the first
 * texture's pixels and samples the others to fit.
 */
#include "framework/core/textures.h"

#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"

namespace {

// `combine` gets one colour from each texture, in the order of the arguments.
template <class Combine, class... Others>
std::shared_ptr<Texture> Combined(Combine combine, const Texture& first, const Others&... others) {
  // A copy that serves as both input and output: each pixel is read just before its result
  // overwrites it.
  Bitmap pixels = first.Pixels();
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      Pixel& pixel = pixels.At(x, y);
      pixel = ToPixel(combine(ToColor(pixel), ToColor(others.Pixels().Stretched({x, y}, pixels.Size()))...));
    }
  }
  return std::make_shared<Texture>(std::move(pixels));
}

}  // namespace

std::shared_ptr<Texture> KZ_Renderer_Texture_TextureUtility::ToTexture2D(const Texture& renderTexture) {
  // Only the pixels are carried over; `Copy` adds the mipmap and wrap settings.
  return std::make_shared<Texture>(renderTexture.Pixels());
}

std::shared_ptr<Texture> KZ_Renderer_Texture_TextureUtility::Copy(const Texture& texture) {
  const std::shared_ptr<Texture> copy = ToTexture2D(texture);
  copy->mipmaps = texture.mipmaps;
  copy->wrap = texture.wrap;
  return copy;
}

std::shared_ptr<Sprite> KZ_Renderer_Texture_TextureUtility::ToSprite(std::shared_ptr<Texture> texture) {
  // An ordinary texture is shared with the sprite, not copied, so later changes to it reach the
  // sprite's texture too.
  return std::make_shared<Sprite>(dynamic_cast<RenderTexture*>(texture.get()) ? ToTexture2D(*texture) : texture);
}

std::shared_ptr<Texture> KZ_Renderer_Texture_TextureUtility::Sum(const Texture& first, const Texture& second) {
  return Combined(std::plus(), first, second);
}

std::shared_ptr<Texture> KZ_Renderer_Texture_TextureUtility::Multiply(const Texture& first, const Texture& second) {
  return Combined(std::multiplies(), first, second);
}

std::shared_ptr<Texture> KZ_Renderer_Texture_TextureUtility::Mask(const Texture& first, const Texture& mask,
                                                                  const Texture& second) {
  // A mask red of 0.25 gives three quarters of `first` and one quarter of `second`; the mask's
  // other channels are not used.
  return Combined([](Color from, Color share, Color to) { return Lerp(from, to, share.r); }, first, mask, second);
}
