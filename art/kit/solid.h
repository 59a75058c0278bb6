#pragma once

#include <array>

#include "art/kit/mesh.h"

namespace art {

/// A solid as the signed distance to its skin, negative inside. Roughly a distance is enough.
using Field = std::function<float(vec3)>;

/// A limb from `from` to `to` with round ends, whose radius changes evenly.
float LimbDistance(vec3 point, vec3 from, vec3 to, float fromRadius, float toRadius);
float EllipsoidDistance(vec3 point, vec3 centre, vec3 radii);

/// The union of two distances, with the crease between them filled to about `fillet`.
float Merge(float a, float b, float fillet);

/// The unit direction in which `field` rises.
vec3 Gradient(const Field& field, vec3 point);

/// The skin of the solid within a box, in triangles about `cell` wide. It is open where the box cuts it.
Mesh MeshSolid(const Field& solid, vec3 low, vec3 high, float cell);

/// Keeps the part of `mesh` where `region` is negative, and returns the edges of the cut, each with the kept part
/// on the same hand. Joints and morphs are not carried over.
std::vector<std::array<Vertex, 2>> Trim(Mesh& mesh, const Field& region);

/// Leaves about `triangles` of the mesh's triangles.
void Simplify(Mesh& mesh, int triangles);

}  // namespace art
