/*
 * Lays layers over one another into one bitmap and redoes only the parts that changed. `Flatten`
 * compares the new layers with those in `laid_` and gathers one stale rectangle from edits,
 * additions and removals. `Lay` then rebuilds that rectangle from the ground up, row by row on
 * several threads. Rectangles kept in `laid_` are in pixels of the result, so they hold only while
 * its size stays the same.
 */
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
  PixelRect reach;

  void LayOver(Pixel& under, glm::ivec2 at, glm::ivec2 size) const {
    const Pixel pixel = texture.Stretched(at, size);
    // A clear pixel changes nothing, whatever its emission or gloss, so the emission texture need
    // not be read.
    if (pixel.a == 0) return;
    const Color color = ToColor(pixel) * layer.tint;
    Color light = color * layer.emissionColor;
    if (emission) {
      const Color emitted = ToColor(emission->Stretched(at, size));
      light = light + emitted * layer.tint * emitted.a;
    }
    const Color below = ToColor(under);
    // Gloss can raise the alpha below but not lower it, and only as far as the layer covers: alpha
    // 0.2 below, gloss 0.6 and cover 0.5 give 0.4.
    under = ToPixel(Lerp(below, (color + light * kEmissionShare).WithAlpha(std::max(below.a, layer.gloss)), color.a));
  }
};

/// The part of `picture` that is not clear.
PixelRect CoverOf(const Bitmap& picture) {
  PixelRect cover;
  for (int y = 0; y < picture.Height(); ++y) {
    int first = 0;
    int end = picture.Width();
    while (first < end && picture.At(first, y).a == 0) ++first;
    while (first < end && picture.At(end - 1, y).a == 0) --end;
    // `end` is one past the last pixel that is not clear: if only pixels 2 to 5 of a row show,
    // this adds 2 to 6. In a clear row `first` runs up to `end`, and the width is 0.
    cover.Include({{first, y}, {end, y + 1}});
  }
  return cover;
}

/// What `region` of `texture` touches in a picture of `size`. A pixel of a smaller texture is blended into those
/// around it.
PixelRect Spread(const PixelRect& region, const Texture& texture, glm::ivec2 size) {
  // The margin added below would give an empty region some pixels.
  if (region.IsEmpty()) return {};
  // Pixels 2 to 4 of a texture 8 wide, in a picture 32 wide, become (2 - 1) * 32 / 8 = 4 to (4 +
  // 1) * 32 / 8 = 20. Multiplying first keeps the fraction that integer division would drop.
  return {glm::max((region.min - 1) * size / texture.Size(), 0),
          glm::min((region.end + 1) * size / texture.Size(), size)};
}

}  // namespace

const Texture& TextureStack::Flatten(std::vector<Layer> layers) {
  glm::ivec2 size(1);
  for (const Layer& layer : layers) size = glm::max(size, layer.texture->Size());
  if (!flat_ || flat_->Size() != size) {
    flat_.emplace(Bitmap(size.x, size.y)).mipmaps = true;
    // The old reaches were measured for the old size, so each layer has to be measured again.
    laid_.clear();
  }

  PixelRect stale;
  // `laid_` is refilled in the new order, and is empty just while the ground is being handled.
  std::vector<Laid> before = std::exchange(laid_, {});
  for (Layer& layer : layers) {
    if (const auto kept = std::ranges::find(before, layer, &Laid::layer); kept != before.end()) {
      stale.Include(TakeEdits(laid_.emplace_back(std::move(*kept))));
      // What is matched leaves `before`, so a layer given twice needs two records, and what
      // remains at the end has been removed.
      before.erase(kept);
    } else {
      stale.Include(laid_.emplace_back(Measure(std::move(layer), laid_.empty())).reach);
    }
  }
  // Where a removed layer was, the layers beneath must show again.
  for (const Laid& removed : before) stale.Include(removed.reach);
  if (!stale.IsEmpty()) Lay(stale);
  return *flat_;
}

TextureStack::Laid TextureStack::Measure(Layer layer, bool isGround) const {
  const Texture& texture = *layer.texture;
  const PixelRect cover = isGround ? PixelRect{{0, 0}, texture.Size()} : CoverOf(texture.Pixels());
  // Read before `layer` is moved from, since the braces below are evaluated from left to right.
  const int emissionVersion = layer.emission ? layer.emission->Version() : 0;
  return {std::move(layer), Spread(cover, texture, flat_->Size()), texture.Version(), emissionVersion};
}

PixelRect TextureStack::TakeEdits(Laid& laid) const {
  const auto take = [this](const Texture& texture, int& seen) {
    // With 3 seen and the texture at 5, this asks for the changes since 3 and leaves 5 in `seen`.
    return Spread(texture.ChangedSince(std::exchange(seen, texture.Version())), texture, flat_->Size());
  };
  PixelRect edited = take(*laid.layer.texture, laid.version);
  // The reach only grows here; pixels that have become clear cost time but do no harm. Emission
  // does not widen it, as it shows only where the texture covers.
  laid.reach.Include(edited);
  if (laid.layer.emission) edited.Include(take(*laid.layer.emission, laid.emissionVersion));
  return edited;
}

void TextureStack::Lay(const PixelRect& region) {
  std::vector<Source> sources;
  for (const Laid& laid : laid_) {
    const Layer& layer = laid.layer;
    sources.push_back(
        {layer, layer.texture->Pixels(), layer.emission ? &layer.emission->Pixels() : nullptr, laid.reach});
  }
  Bitmap& flat = flat_->Edit(region);
  const Bitmap& ground = sources.front().texture;
  const Pixel tint = ToPixel(sources.front().layer.tint);
  const glm::ivec2 size = region.end - region.min;
  // A region 500 wide gives 40 rows for 20000 pixels.
  ParallelFor(size.y, kPixelsPerThread / size.x, [&](int firstRow, int endRow) {
    for (int y = region.min.y + firstRow; y < region.min.y + endRow; ++y) {
      // The ground replaces the old result instead of blending with it, so nothing of the last
      // laying shines through.
      for (int x = region.min.x; x < region.end.x; ++x)
        flat.At(x, y) = Modulate(ground.Stretched({x, y}, flat.Size()), tint);
      for (const Source& source : std::span(sources).subspan(1)) {
        if (y < source.reach.min.y || y >= source.reach.end.y) continue;
        const int end = std::min(region.end.x, source.reach.end.x);
        for (int x = std::max(region.min.x, source.reach.min.x); x < end; ++x)
          source.LayOver(flat.At(x, y), {x, y}, flat.Size());
      }
    }
  });
}
