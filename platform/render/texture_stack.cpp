#include "platform/render/texture_stack.h"

#include "platform/base/parallel.h"

namespace {

/// Light is added to a colour that is lit afterwards, so all of it would wash the colour out.
constexpr float kEmissionShare = 0.3f;
constexpr int kPixelsPerThread = 20000;

/// A layer with its pixels at hand, which threads may read.
struct Source {
  const TextureStack::Layer& layer;
  const Bitmap& texture;
  const Bitmap* emission;

  void LayOver(Pixel& under, glm::ivec2 at, glm::ivec2 size) const {
    const Pixel pixel = texture.Stretched(at, size);
    if (pixel.a == 0) return;
    const Color color = ToColor(pixel) * layer.tint;
    Color light = color * layer.emissionColor;
    if (emission) {
      const Color emitted = ToColor(emission->Stretched(at, size));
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
    sources.push_back({layer, layer.texture->Pixels(), layer.emission ? &layer.emission->Pixels() : nullptr});
  }
  Bitmap& flat = flat_->Edit(region);
  const Pixel tint = ToPixel(layers_.front().tint);
  const glm::ivec2 size = region.end - region.min;
  ParallelFor(size.y, kPixelsPerThread / size.x, [&](int firstRow, int endRow) {
    for (int y = region.min.y + firstRow; y < region.min.y + endRow; ++y) {
      for (int x = region.min.x; x < region.end.x; ++x) {
        Pixel pixel = Modulate(sources.front().texture.Stretched({x, y}, flat.Size()), tint);
        for (const Source& source : std::span(sources).subspan(1)) source.LayOver(pixel, {x, y}, flat.Size());
        flat.At(x, y) = pixel;
      }
    }
  });
}
