#pragma once

#include <optional>

#include "platform/render/texture.h"

/// Pictures laid over one another and kept as one texture, since without a GPU every texture read is dear.
/// Only what has changed is laid again.
class TextureStack {
 public:
  struct Layer {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> emission;  ///< Brightens the layer where it covers; may be null.
    Color tint = kWhite;
    Color emissionColor = kBlack;  ///< Brightens the layer by its own colour times this.
    float gloss = 0;               ///< The least alpha of the result where the layer covers.

    friend bool operator==(const Layer&, const Layer&) = default;
  };

  /// The first layer is the ground, and its alpha is gloss rather than cover.
  const Texture& Flatten(std::vector<Layer> layers);

 private:
  /// A layer as it was last laid.
  struct Laid {
    Layer layer;
    PixelRect reach;  ///< It is clear outside this part of the result.
    int version = 0;
    int emissionVersion = 0;
  };

  Laid Measure(Layer layer, bool isGround) const;
  /// Brings `laid` up to date with its textures, and gives the part of the result that their edits touch.
  PixelRect TakeEdits(Laid& laid) const;
  void Lay(const PixelRect& region);

  std::vector<Laid> laid_;
  std::optional<Texture> flat_;
};
