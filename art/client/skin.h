#pragma once

#include "art/kit/image.h"

// Skin is painted without its tone, which the material multiplies in, so one set of pictures serves every client.

namespace art {

/// Plain skin. It is a little below white to leave room for highlights.
constexpr Color kBareSkin(.95f, .95f, .95f, 1);

/// The clean face. Alpha is gloss.
Image PaintFace();

/// `face` with the sore, veined lids of the cleaning step: on both eyes, or on her right one only.
Image WithVeins(const Image& face, bool leftEyeToo);

}  // namespace art
