#pragma once

#include <map>

#include "platform/render/texture.h"

/// A picture with a pivot and slice borders. The one at "icons/coin" is that .svg or .png file of the assets;
/// sprites.yaml gives the fields of those that need any, by path.
class Sprite : public Asset {
 public:
  static std::shared_ptr<Sprite> Read(const std::string& path);
  explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  void Describe(Fields& fields);

  /// In the picture's own pixels.
  Vec2 Size() const { return texture_->Size(); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  /// The texture for showing each of the picture's own pixels `scale` screen pixels wide: an SVG is drawn anew.
  const Texture& TextureAt(float scale) const;
  /// A texture of each kind that `TextureAt` may give, for preparing shaders: an SVG is drawn at any size.
  std::vector<const Texture*> TexturesOfEachKind() const;

  Vec4 border{0};    ///< Left, bottom, right, top: the margins, in its own pixels, that slicing does not stretch.
  Vec2 pivot{0.5f};  ///< From (0, 0) at the lower left to (1, 1).
  float pixelsPerUnit = 100;  ///< Its own pixels to a metre of the world.

 private:
  std::shared_ptr<Texture> texture_;
  std::string svg_;
  mutable std::map<int, Texture> rasters_;
};
