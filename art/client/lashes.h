#pragma once

#include "art/anatomy/features.h"
#include "art/kit/image.h"
#include "art/kit/mesh.h"

namespace art {

/// The upper lashes of one open eye, in stage coordinates: two rows of overlapping ribbons, each with a cell of the
/// texture to itself, skinned to the eye's twenty lash bones. docs/client-model.md lists the blend shapes.
Mesh LashesMesh(Side side, float length);

constexpr float kShortLashes = .0115f;
constexpr float kLongLashes = .0145f;

/// How the strands on the ribbons are drawn.
struct LashStyle {
  int strands = 4;         ///< On each ribbon.
  float thickness = .28f;  ///< Millimetres at the root.
  float gather = .5f;      ///< 1 draws a ribbon's strands into a spike; below 0 fans them.
  float ragged = .2f;      ///< The share by which strands fall short at random.
  float spikes = 0;        ///< The share by which all but every third tuft fall short.
  float peak = .8f;        ///< Where along the lid the lashes are longest.
  float falloff = 0;       ///< The share by which they are shorter away from there.
};

/// Dark strands on a clear ground.
Image PaintLashes(const LashStyle& style);

}  // namespace art
