#pragma once

#include "art/kit/mesh.h"

namespace art {

/// A chain of balls, each a centre and a radius, joined by tapering limbs.
using Limb = std::vector<vec4>;

/// One skin over all `limbs`, which melt together where they come within `softness` of each other.
/// It is sampled every `cell` and then thinned to about `triangles`.
Mesh Clay(const std::vector<Limb>& limbs, float softness, float cell, int triangles);

}  // namespace art
