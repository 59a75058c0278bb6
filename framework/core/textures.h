#pragma once

#include <memory>

class Sprite;
class Texture;

/// Each operation makes a new texture of its first argument's size, and reads the others as if they had that size.
class KZ_Renderer_Texture_TextureUtility {
 public:
  /// What a render texture or a painted texture holds now, as a texture that no longer changes with it.
  static std::shared_ptr<Texture> ToTexture2D(const Texture& renderTexture);
  static std::shared_ptr<Texture> Copy(const Texture& texture);
  /// With its pivot at the centre. A render texture is read back first.
  static std::shared_ptr<Sprite> ToSprite(std::shared_ptr<Texture> texture);

  static std::shared_ptr<Texture> Sum(const Texture& first, const Texture& second);
  static std::shared_ptr<Texture> Multiply(const Texture& first, const Texture& second);
  /// `first` where the mask's red is 0, and `second` where it is 1.
  static std::shared_ptr<Texture> Mask(const Texture& first, const Texture& mask, const Texture& second);
};
