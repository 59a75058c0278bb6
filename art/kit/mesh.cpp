/*
 * Edits a mesh in place, and the editing methods return it so that calls can be chained. Each
 * morph holds one position offset and one normal offset per vertex, in vertex order, and methods
 * that change the vertex list must keep to that or drop the morphs. Facet and DropUnusedVertices
 * drop them, and Deform leaves their offsets as they were, so morphs are best added after these.
 */
#include "art/kit/mesh.h"

#include <map>
#include <stdexcept>

namespace art {
namespace {

// Positions are rounded to multiples of this, and those that round alike count as one point.
constexpr float kWeldDistance = 2e-6f;

vec3 AreaNormal(const Mesh& mesh, glm::ivec3 triangle) {
  const vec3 corner = mesh.vertices[triangle.x].position;
  // The cross product is twice as long as the triangle's area, so large triangles weigh more in a
  // sum and degenerate ones add nothing.
  return glm::cross(mesh.vertices[triangle.y].position - corner, mesh.vertices[triangle.z].position - corner);
}

vec3 UnitOrUp(vec3 vector) { return glm::dot(vector, vector) > 0 ? glm::normalize(vector) : kUp; }

}  // namespace

Mesh& Mesh::Append(const Mesh& other) {
  // Taken before the insertion, this is where the other mesh's vertices begin. `other` must not be
  // this mesh, as its lists are read while these grow.
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const glm::ivec3 triangle : other.triangles) triangles.push_back(triangle + first);
  for (const Morph& added : other.morphs) {
    if (std::ranges::find(morphs, added.name, &Morph::name) == morphs.end()) morphs.push_back({added.name});
  }
  for (Morph& morph : morphs) {
    // A morph that only one mesh has gets zero offsets for the other's vertices: appending 3
    // vertices to 4 gives each morph 7 entries.
    morph.positions.resize(vertices.size(), vec3(0));
    morph.normals.resize(vertices.size(), vec3(0));
    const auto added = std::ranges::find(other.morphs, morph.name, &Morph::name);
    if (added == other.morphs.end()) continue;
    std::ranges::copy(added->positions, morph.positions.begin() + first);
    std::ranges::copy(added->normals, morph.normals.begin() + first);
  }
  return *this;
}

Mesh& Mesh::Transform(const mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. It
  // requires an invertible matrix.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vertex& vertex = vertices[i];
    const vec3 normal = UnitOrUp(forNormals * vertex.normal);
    for (Morph& morph : morphs) {
      morph.positions[i] = linear * morph.positions[i];
      // A normal offset is a difference of unit normals, so the whole morphed normal is
      // transformed and the new base subtracted. This has to happen before `vertex.normal` is
      // overwritten below.
      morph.normals[i] = UnitOrUp(forNormals * (vertex.normal + morph.normals[i])) - normal;
    }
    vertex.position = matrix * vec4(vertex.position, 1);
    vertex.normal = normal;
  }
  // A mirroring matrix reverses the winding, and swapping two corners restores it.
  if (glm::determinant(linear) < 0) {
    for (glm::ivec3& triangle : triangles) std::swap(triangle.y, triangle.z);
  }
  return *this;
}

Mesh& Mesh::Flip() {
  for (glm::ivec3& triangle : triangles) std::swap(triangle.y, triangle.z);
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  for (Morph& morph : morphs) {
    for (vec3& normal : morph.normals) normal = -normal;
  }
  return *this;
}

Mesh& Mesh::Deform(const std::function<vec3(vec3)>& move) {
  for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
  return SmoothNormals();
}

Mesh& Mesh::SmoothNormals(bool weld) {
  std::vector<int> owner(vertices.size());
  std::map<std::array<long, 3>, int> firstAt;
  for (int i = 0; i < std::ssize(vertices); ++i) {
    const vec3 cell = vertices[i].position / kWeldDistance;
    const std::array key{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
    // With `weld`, vertices at one point all map to the first of them and share its sum, so no
    // shading seam shows where they are duplicated.
    owner[i] = weld ? firstAt.try_emplace(key, i).first->second : i;
  }
  std::vector<vec3> sums(vertices.size(), vec3(0));
  for (const glm::ivec3 triangle : triangles) {
    const vec3 normal = AreaNormal(*this, triangle);
    for (int corner = 0; corner < 3; ++corner) sums[owner[triangle[corner]]] += normal;
  }
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = UnitOrUp(sums[owner[i]]);
  return *this;
}

Mesh& Mesh::Facet() {
  Mesh cut;
  for (const glm::ivec3 triangle : triangles) {
    cut.triangles.push_back(glm::ivec3(0, 1, 2) + static_cast<int>(cut.vertices.size()));
    for (int corner = 0; corner < 3; ++corner) cut.vertices.push_back(vertices[triangle[corner]]);
  }
  // Without welding, each corner keeps its own triangle's normal. Two triangles that shared an
  // edge go from 4 vertices to 6.
  return *this = cut.SmoothNormals(false);
}

Mesh& Mesh::DropUnusedVertices() {
  std::vector<int> places(vertices.size(), -1);
  std::vector<Vertex> used;
  for (glm::ivec3& triangle : triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      // Vertices are renumbered in order of first use: triangles (5, 2, 7) and (2, 7, 9) become
      // (0, 1, 2) and (1, 2, 3).
      int& place = places[triangle[corner]];
      if (place < 0) {
        place = static_cast<int>(used.size());
        used.push_back(vertices[triangle[corner]]);
      }
      triangle[corner] = place;
    }
  }
  vertices = std::move(used);
  // The offsets still follow the old numbering.
  morphs.clear();
  return *this;
}

Mesh& Mesh::Paint(Color color) {
  for (Vertex& vertex : vertices) vertex.color = color;
  return *this;
}

Mesh& Mesh::Paint(const std::function<Color(const Vertex&)>& color) {
  for (Vertex& vertex : vertices) vertex.color = color(vertex);
  return *this;
}

Mesh& Mesh::Bind(int joint) {
  for (Vertex& vertex : vertices) {
    vertex.joints = {joint, 0, 0, 0};
    vertex.weights = {1, 0, 0, 0};
  }
  return *this;
}

Mesh& Mesh::AddMorph(std::string name, const Mesh& target) {
  // Only the count is checked; vertex i of `target` must also correspond to vertex i here, as
  // offsets are taken pairwise.
  if (target.vertices.size() != vertices.size()) {
    throw std::invalid_argument("the morph " + name + " has a different number of vertices than its mesh");
  }
  Morph morph{std::move(name)};
  for (size_t i = 0; i < vertices.size(); ++i) {
    morph.positions.push_back(target.vertices[i].position - vertices[i].position);
    morph.normals.push_back(target.vertices[i].normal - vertices[i].normal);
  }
  morphs.push_back(std::move(morph));
  return *this;
}

}  // namespace art
