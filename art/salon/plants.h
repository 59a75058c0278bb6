#pragma once

#include "art/kit/outlines.h"
#include "art/salon/prop.h"

namespace art {

// Each stands on the floor and is about a metre tall, so scale it for a shelf.

Prop RubberPlant(const Coat& pot);
Prop Palm(const Coat& pot);
Prop Bamboo(const Coat& pot);

/// Flowers in a vase, 0.4 tall.
Prop Bouquet(const Coat& vase, const std::vector<Color>& petals);

/// A pot that hangs from the ceiling, with trailing leaves.
Prop HangingPlant(const Coat& pot);

/// Leaves and flowers along a line on the wall.
Prop Garland(const Spline<vec2>& line, int flowers, const std::vector<Color>& petals);

}  // namespace art
