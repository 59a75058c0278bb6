#pragma once

#include "art/anatomy/features.h"
#include "art/kit/mesh.h"

// The meshes of the head, in stage coordinates, with the eyes open.

namespace art {

/// The skin of the whole head, with every Shape.
Mesh FaceMesh();

/// What shows between the lids, with the shapes LookLeft, LookRight, LookUp and LookDown.
Mesh EyeballMesh(Side side);

/// The pink of the eye's inner corner. It takes the eyeball's material.
Mesh TearDuctMesh(Side side);

/// Teeth, tongue and the dark behind them, with the one shape TongueOut.
Mesh MouthMesh();

Mesh EarsMesh();

}  // namespace art
