#include "platform/render/texture_stack.h"

#include "platform/base/parallel.h"

namespace {

/// Light is added to a colour that is lit afterwards, so all of it would wash the colour out.
constexpr float kEmissionShare = 0.3f;
constexpr int kPixelsPerThread = 20000;

/// Reads a picture as if it had another size.
class Stretched {
 public:
  Stretched(const Texture* texture, glm::ivec2 size) : pixels_(texture ? &texture->Pixels() : nullptr), size_(size) {}

  explicit operator bool() const { return pixels_; }
  Pixel At(int x, int y) const {
    if (pixels_->Size() == size_) return pixels_->At(x, y);
    if (pixels_->Size() == glm::ivec2(1)) return pixels_->At(0, 0);
    return ToPixel(pixels_->Sample((Vec2(x, y) + 0.5f) / Vec2(size_)));
  }

 private:
  const Bitmap* pixels_;
  glm::ivec2 size_;
};

struct Source {
  const TextureStack::Layer& layer;
  Stretched texture;
  Stretched emission;

  void LayOver(Pixel& under, int x, int y) const {
    const Pixel pixel = texture.At(x, y);
    if (pixel.a == 0) return;
    const Color color = ToColor(pixel) * layer.tint;
    Color light = color * layer.emissionColor;
    if (emission) {
      const Color emitted = ToColor(emission.At(x, y));
      light = light + emitted * layer.tint * emitted.a;
    }
    const Color below = ToColor(under);
    under = ToPixel(Lerp(below, (color + light * kEmissionShare).WithAlpha(std::max(below.a, layer.gloss)), color.a));
  }
};

}  // namespace

const Texture& TextureStack::Flatten(std::vector<Layer> layers) {
  const bool sameLayers = layers == layers_;
  layers_ = std::move(layers);
  std::vector<const Texture*> textures;
  glm::ivec2 size(1);
  for (const Layer& layer : layers_) {
    textures.push_back(layer.texture.get());
    if (layer.emission) textures.push_back(layer.emission.get());
    size = glm::max(size, layer.texture->Size());
  }
  if (!flat_ || flat_->Size() != size) flat_.emplace(Bitmap(size.x, size.y)).mipmaps = true;

  PixelRect stale = sameLayers ? PixelRect() : PixelRect{{0, 0}, size};
  versions_.resize(textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    const Texture& texture = *textures[i];
    const int seen = std::exchange(versions_[i], texture.Version());
    const PixelRect changed = sameLayers ? texture.ChangedSince(seen) : PixelRect();
    // A pixel of a smaller texture is blended into those around it.
    if (!changed.IsEmpty()) {
      stale.Include({(changed.min - 1) * size / texture.Size(), (changed.end + 1) * size / texture.Size()});
    }
  }
  if (!stale.IsEmpty()) Lay({glm::max(stale.min, 0), glm::min(stale.end, size)});
  return *flat_;
}

void TextureStack::Lay(const PixelRect& region) {
  std::vector<Source> sources;
  for (const Layer& layer : layers_) {
    sources.push_back({layer, {layer.texture.get(), flat_->Size()}, {layer.emission.get(), flat_->Size()}});
  }
  Bitmap& flat = flat_->Edit(region);
  const glm::uvec4 tint(ToPixel(layers_.front().tint));
  const glm::ivec2 size = region.end - region.min;
  ParallelFor(size.y, kPixelsPerThread / size.x, [&](int firstRow, int endRow) {
    for (int y = region.min.y + firstRow; y < region.min.y + endRow; ++y) {
      for (int x = region.min.x; x < region.end.x; ++x) {
        Pixel pixel(glm::uvec4(sources.front().texture.At(x, y)) * tint / unsigned{UINT8_MAX});
        for (const Source& source : std::span(sources).subspan(1)) source.LayOver(pixel, x, y);
        flat.At(x, y) = pixel;
      }
    }
  });
}
