#pragma once

#include "art/client/expression.h"
#include "art/kit/image.h"
#include "art/kit/mesh.h"

namespace art {

/// The shapes of the face that the brows have too, in the brows' own order.
constexpr Shape kBrowShapes[] = {Shape::BrowsUp, Shape::BrowsSad, Shape::LeftBrowUp};

/// Both brows, as strips just above the skin.
Mesh BrowsMesh();

struct BrowStyle {
  const char* name;
  float thickness;  ///< At the fullest, in millimetres.
  float arch;       ///< Millimetres added to the height of the peak.
};

/// Pale hairs on a clear ground, for a material to tint.
Image PaintBrow(const BrowStyle& style);

}  // namespace art
