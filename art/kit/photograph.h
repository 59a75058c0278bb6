#pragma once

#include "art/kit/image.h"
#include "art/kit/model.h"

namespace art {

/// A picture of `subject` for the interface, `size` pixels square on a clear ground: seen along +z without perspective,
/// lit as the game lights it, and as large as fits. Everything is drawn opaque and without textures.
Image Photograph(const Node& subject, int size);

/// `picture` on a white backing that reaches `width` pixels beyond it, like a cut-out sticker. A photograph leaves
/// room for a thirtieth of its size.
Image Sticker(const Image& picture, float width);

/// The shape of `picture` in white, to be tinted.
Image Silhouette(Image picture);

}  // namespace art
