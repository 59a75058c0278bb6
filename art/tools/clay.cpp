/*
 * Turns chains of balls into one closed skin. Field gives the blended distance to the limbs,
 * negative inside, and Clay samples it on a lattice, places one vertex in each cell the skin needs
 * and joins them by quads. Thinned then reduces the triangles and drops vertices that are no
 * longer used.
 */
#include "art/tools/clay.h"

#include <meshoptimizer.h>

#include <map>

namespace art {
namespace {

/// The signed distance to the skin.
struct Field {
  // Held by reference, so the limbs must outlive the field.
  const std::vector<Limb>& limbs;
  float softness;

  // Finds the nearest ball along each segment. Neighbouring balls need different centres, since
  // the squared length is a divisor, and a limb of one ball has no segment and adds nothing.
  float operator()(vec3 point) const {
    float nearest = 1e9f;
    for (const Limb& limb : limbs) {
      float distance = 1e9f;
      for (size_t i = 1; i < limb.size(); ++i) {
        const vec3 from(limb[i - 1]), along = vec3(limb[i]) - from;
        const vec4 ball = mix(limb[i - 1], limb[i], Saturate(glm::dot(point - from, along) / glm::dot(along, along)));
        distance = std::min(distance, glm::distance(point, vec3(ball)) - ball.w);
      }
      // Limbs whose distances differ by `softness` or more do not affect each other. Where the
      // distances are equal, the skin swells by softness / 4, which fills the crease.
      const float melt = Saturate(1 - std::abs(distance - nearest) / softness);
      nearest = std::min(nearest, distance) - melt * melt * softness / 4;
    }
    return nearest;
  }

  vec3 Normal(vec3 point) const {
    const auto slope = [&](vec3 axis) {
      return (*this)(point + axis * softness / 4.0f) - (*this)(point - axis * softness / 4.0f);
    };
    return glm::normalize(vec3(slope(kRight), slope(kUp), slope(kForward)));
  }
};

// Stops at the wanted count or at the error limit, a share of the mesh's size, whichever comes
// first, so more triangles may remain. The mesh must have at least one vertex.
Mesh Thinned(const Mesh& mesh, int triangles) {
  constexpr float kMostError = 0.01f;
  std::vector<uint32_t> indices;
  for (const glm::uvec3 triangle : mesh.triangles) indices.insert(indices.end(), {triangle.x, triangle.y, triangle.z});
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &mesh.vertices[0].position.x,
                                  mesh.vertices.size(), sizeof(Vertex), 3 * triangles, kMostError, 0, nullptr));
  Mesh thinned{mesh.vertices};
  // Also rewrites `indices` to the new vertex order, so the triangles can only be built
  // afterwards.
  thinned.vertices.resize(meshopt_optimizeVertexFetch(thinned.vertices.data(), indices.data(), indices.size(),
                                                      mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
  for (size_t i = 0; i < indices.size(); i += 3)
    thinned.triangles.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
  return thinned;
}

}  // namespace

// Surface nets: each lattice edge that crosses the skin gets a quad, whose corners lie in the four cells round it.
Mesh Clay(const std::vector<Limb>& limbs, float softness, float cell, int triangles) {
  const Field field{limbs, softness};
  glm::ivec3 low(INT32_MAX), high(INT32_MIN);
  for (const Limb& limb : limbs) {
    for (const vec4 ball : limb) {
      // The cast rounds towards zero, which for negative numbers is inwards; the margin of 2 cells
      // makes up for it.
      low = glm::min(low, glm::ivec3((vec3(ball) - ball.w - softness) / cell) - 2);
      high = glm::max(high, glm::ivec3((vec3(ball) + ball.w + softness) / cell) + 2);
    }
  }
  Mesh mesh;
  std::map<std::array<int, 3>, int> vertexOfCell;
  const auto vertexIn = [&](glm::ivec3 at) {
    // The vertex count is the index the new vertex is about to get. Quads that share a cell thus
    // share its vertex.
    const auto [entry, added] = vertexOfCell.try_emplace({at.x, at.y, at.z}, mesh.vertices.size());
    if (added) {
      vec3 point = (vec3(at) + 0.5f) * cell;
      // The field is close to a true distance, so a few steps along the normal bring the cell's
      // centre onto the skin.
      for (int step = 0; step < 3; ++step) point -= field.Normal(point) * field(point);
      mesh.vertices.push_back({.position = point, .normal = field.Normal(point)});
    }
    return entry->second;
  };
  const auto addQuads = [&](glm::ivec3 at) {
    const float distance = field(vec3(at) * cell);
    // The field changes by roughly one per unit, so beyond two cells no edge from here can cross
    // the skin.
    for (int axis = 0; axis < 3 && std::abs(distance) < 2 * cell; ++axis) {
      glm::ivec3 along(0), first(0), second(0);
      along[axis] = first[(axis + 1) % 3] = second[(axis + 2) % 3] = 1;
      if ((distance < 0) == (field(vec3(at + along) * cell) < 0)) continue;
      // Swapping turns the winding round, so that the quad faces outwards whichever end of the
      // edge is inside.
      if (distance >= 0) std::swap(first, second);
      const std::array quad{vertexIn(at - first - second), vertexIn(at - second), vertexIn(at), vertexIn(at - first)};
      mesh.triangles.insert(mesh.triangles.end(), {{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}});
    }
  };
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int z = low.z; z <= high.z; ++z) addQuads({x, y, z});
    }
  }
  return Thinned(mesh, triangles);
}

}  // namespace art
