/*
 * Describes solids by signed distance, negative inside, and turns them into triangle meshes. A
 * caller builds one Field, for which the limb and ellipsoid distances and Merge are the parts;
 * MeshSolid samples it on a lattice and uses Gradient both to pull vertices onto the skin and to
 * set their normals. Trim and Simplify change a finished Mesh in place, and both end by dropping
 * the vertices that are no longer used.
 */
#include "art/kit/solid.h"

#include <meshoptimizer.h>

#include <map>
#include <utility>

namespace art {
namespace {

// Wraps round, so that `axis`, `axis` + 1 and `axis` + 2 are in right-handed order whichever comes
// first.
glm::ivec3 Unit(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }

}  // namespace

float LimbDistance(vec3 point, vec3 from, vec3 to, float fromRadius, float toRadius) {
  const vec3 axis = to - from;
  const float length = glm::length(axis), along = glm::dot(point - from, axis) / length;
  // A taper tilts the skin, and with it the way to the nearest of the spheres that make up the limb.
  const float aside = glm::distance(point, from + axis * along / length);
  // With radii 1 and 2 over a length of 10, a point 5 along and 4 aside gets t = .54, not .5. The
  // length divides, so `from` and `to` must differ.
  const float t = Saturate((along + aside * (toRadius - fromRadius) / length) / length);
  return glm::distance(point, from + axis * t) - mix(fromRadius, toRadius, t);
}

float EllipsoidDistance(vec3 point, vec3 centre, vec3 radii) {
  const vec3 scaled = (point - centre) / radii;
  const float size = glm::length(scaled);
  // Dividing by the slope of the scaled length brings it back to units of space: on an axis of
  // radius 2, a point 3 out gives .5 * 1.5 / .75 = 1. The small terms keep the centre from being 0
  // / 0.
  return (size - 1) * (size + 1e-6f) / (glm::length(scaled / radii) + 1e-4f);
}

float Merge(float a, float b, float fillet) {
  // Equal distances sink by a quarter of `fillet`, and those that differ by `fillet` or more give
  // the plain minimum. `fillet` must be above 0.
  const float overlap = std::max(fillet - std::abs(a - b), 0.f) / fillet;
  return std::min(a, b) - overlap * overlap * fillet / 4;
}

vec3 Gradient(const Field& field, vec3 point) {
  constexpr float kStep = 1e-3f;
  vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    slope[axis] = field(point + vec3(Unit(axis)) * kStep) - field(point - vec3(Unit(axis)) * kStep);
  }
  // Only the direction counts, so the differences are not divided by the step. Where they are all
  // 0, normalizing would give NaN.
  return slope == vec3(0) ? kUp : glm::normalize(slope);
}

// Surface nets: one vertex in every cell that the skin crosses, and a quad round every lattice edge that it crosses.
Mesh MeshSolid(const Field& solid, vec3 low, vec3 high, float cell) {
  const glm::ivec3 size = glm::ivec3((high - low) / cell) + 2;
  const auto index = [&](glm::ivec3 p) { return (p.z * size.y + p.y) * size.x + p.x; };
  const auto pointAt = [&](int i) { return glm::ivec3(i % size.x, i / size.x % size.y, i / size.x / size.y); };
  std::vector<bool> inside(size.x * size.y * size.z);
  for (int i = 0; i < std::ssize(inside); ++i) inside[i] = solid(low + vec3(pointAt(i)) * cell) < 0;

  Mesh mesh;
  std::vector<int> vertexOf(inside.size(), -1);
  const auto vertexIn = [&](glm::ivec3 p) {
    int& vertex = vertexOf[index(p)];
    if (vertex >= 0) return vertex;
    vec3 position = low + (vec3(p) + .5f) * cell;
    // Each step moves down the slope by the distance found there. The clamp stops a field that is
    // only roughly a distance from throwing the vertex far from its cell.
    for (int i = 0; i < 3; ++i) position -= Gradient(solid, position) * glm::clamp(solid(position), -cell, cell);
    mesh.vertices.push_back({.position = position, .normal = Gradient(solid, position)});
    return vertex = static_cast<int>(mesh.vertices.size()) - 1;
  };
  for (int i = 0; i < std::ssize(inside); ++i) {
    const glm::ivec3 p = pointAt(i);
    // The quads reach back to p - u - v and the test reaches ahead to the next point, so the
    // outermost points are skipped to stay within the lattice.
    if (glm::any(glm::equal(p, glm::ivec3(0))) || glm::any(glm::equal(p, size - 1))) continue;
    for (int axis = 0; axis < 3; ++axis) {
      if (inside[i] == inside[index(p + Unit(axis))]) continue;
      const glm::ivec3 u = Unit(axis + 1), v = Unit(axis + 2);
      glm::ivec4 quad{vertexIn(p - u - v), vertexIn(p - v), vertexIn(p), vertexIn(p - u)};
      // The order runs anticlockwise as seen from further along the axis, which faces outward only
      // if p is the inside end.
      if (!inside[i]) std::swap(quad.y, quad.w);
      mesh.triangles.insert(mesh.triangles.end(), {{quad.x, quad.y, quad.z}, {quad.x, quad.z, quad.w}});
    }
  }
  return mesh;
}

std::vector<std::array<Vertex, 2>> Trim(Mesh& mesh, const Field& region) {
  std::vector<float> values;
  for (const Vertex& vertex : mesh.vertices) values.push_back(region(vertex.position));
  std::map<std::pair<int, int>, int> cuts;
  // Keyed by both ends, so that triangles that share an edge share its new vertex and no crack
  // opens. Values of -1 and 3 put it a quarter of the way to the lost end.
  const auto cut = [&](int kept, int lost) {
    const auto [place, isNew] = cuts.try_emplace({kept, lost}, mesh.vertices.size());
    if (isNew) {
      const Vertex a = mesh.vertices[kept], b = mesh.vertices[lost];
      const float t = values[kept] / (values[kept] - values[lost]);
      mesh.vertices.push_back({mix(a.position, b.position, t), glm::normalize(mix(a.normal, b.normal, t)),
                               mix(a.uv, b.uv, t), mix(a.color, b.color, t)});
    }
    return place->second;
  };
  std::vector<std::array<Vertex, 2>> edges;
  for (const glm::ivec3 triangle : std::exchange(mesh.triangles, {})) {
    std::vector<int> polygon;
    int leaving = -1, entering = -1;
    for (int corner = 0; corner < 3; ++corner) {
      const int a = triangle[corner], b = triangle[(corner + 1) % 3];
      if (values[a] < 0) polygon.push_back(a);
      if (values[a] < 0 && values[b] >= 0) polygon.push_back(leaving = cut(a, b));
      if (values[a] >= 0 && values[b] < 0) polygon.push_back(entering = cut(b, a));
    }
    // A triangle that is cut is left once and entered once, so three or four corners remain, and a
    // fan fills them.
    for (size_t i = 2; i < polygon.size(); ++i) mesh.triangles.emplace_back(polygon[0], polygon[i - 1], polygon[i]);
    if (leaving >= 0) edges.push_back({mesh.vertices[leaving], mesh.vertices[entering]});
  }
  mesh.DropUnusedVertices();
  return edges;
}

void Simplify(Mesh& mesh, int triangles) {
  constexpr float kAnyError = 1;
  auto* indices = reinterpret_cast<unsigned*>(mesh.triangles.data());
  // Locked borders keep open rims in place to meet their neighbours, even if more triangles than
  // asked for remain. The mesh must have a vertex, whose address is taken here.
  mesh.triangles.resize(meshopt_simplify(indices, indices, mesh.triangles.size() * 3, &mesh.vertices[0].position.x,
                                         mesh.vertices.size(), sizeof(Vertex), triangles * 3, kAnyError,
                                         meshopt_SimplifyLockBorder) /
                        3);
  mesh.DropUnusedVertices();
}

}  // namespace art
