#pragma once

#include "art/kit/palette.h"

namespace art {

/// A wallpaper or a flooring: one square tile, which repeats without a seam.
struct Pattern {
  Color (*draw)(vec2 uv, Color ground, Color figure);
  Color ground;
  Color figure;
};

Color Stripes(vec2 uv, Color ground, Color figure);
Color Dots(vec2 uv, Color ground, Color figure);
Color Fans(vec2 uv, Color ground, Color figure);
Color Trellis(vec2 uv, Color ground, Color figure);
Color Sprigs(vec2 uv, Color ground, Color figure);
Color Sparkles(vec2 uv, Color ground, Color figure);

Color Planks(vec2 uv, Color ground, Color figure);
Color Chevrons(vec2 uv, Color ground, Color figure);
Color Checks(vec2 uv, Color ground, Color figure);
/// Veined slabs with joints and corner pieces of the figure's colour.
Color Marble(vec2 uv, Color ground, Color figure);

}  // namespace art
