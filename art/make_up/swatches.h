#pragma once

#include "art/kit/image.h"
#include "art/make_up/pattern.h"

namespace art {

/// A square of the face, in millimetres on the chart.
struct View {
  vec2 centre;
  float side;
};

/// An icon: that part of a face with shut eyes that wears `pattern` times `tint`, on a rounded tile.
Image Swatch(const Pattern& pattern, Color tint, const View& view);

/// The same part of `pattern` alone.
Image Layer(const Pattern& pattern, const View& view);

/// That in white.
Image Stencil(const Pattern& pattern, const View& view);

}  // namespace art
