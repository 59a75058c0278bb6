#pragma once

#include <map>

#include "art/kit/image.h"
#include "art/kit/model.h"

namespace art {

struct Studio {
  /// A square of the xy plane.
  struct Frame {
    vec2 centre;
    float side;
  };

  /// What the picture shows; without one, the whole subject as large as fits.
  std::optional<Frame> frame;
  /// By the names that materials have for them. A material whose texture is not here is drawn without.
  std::map<std::string, const Image*> textures;
};

/// A picture of `subject` for the interface, `size` pixels square on a clear ground: seen along +z without perspective,
/// and lit as the game lights it. What is blended is laid over the rest in the order it comes.
Image Photograph(const Node& subject, int size, const Studio& studio = {});

/// `picture` on a white backing that reaches `width` pixels beyond it, like a cut-out sticker. A photograph leaves
/// room for a thirtieth of its size.
Image Sticker(const Image& picture, float width);

/// The shape of `picture` in white, to be tinted.
Image Silhouette(Image picture);

}  // namespace art
