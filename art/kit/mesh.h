#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/kit/palette.h"

namespace art {

struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  vec2 uv{0};  ///< From the image's top left.
  Color color{1};
  glm::ivec4 joints{0};      ///< Places in the skin's list of joints.
  vec4 weights{1, 0, 0, 0};  ///< Brought to a sum of 1 when written.
};

/// A blend shape: what is added to each vertex at full weight. Both lists are as long as the mesh's vertices.
struct Morph {
  std::string name;
  std::vector<vec3> positions;
  std::vector<vec3> normals;
};

/// Triangles in the stage's left-handed coordinates. The front of (a, b, c) is where cross(b - a, c - a) points.
/// The editing functions change the mesh, its morphs included, and return it so that they can be chained.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<glm::ivec3> triangles;
  std::vector<Morph> morphs;

  /// Adds the triangles of `other`. Morphs of the same name are joined.
  Mesh& Append(const Mesh& other);

  /// Front faces stay in front even if `matrix` mirrors.
  Mesh& Transform(const mat4& matrix);
  Mesh& Place(const Pose& pose) { return Transform(pose.Matrix()); }
  Mesh& Move(vec3 offset) { return Place({.position = offset}); }
  Mesh& Turn(vec3 degrees) { return Place({.rotation = Euler(degrees)}); }
  Mesh& Scale(vec3 factors) { return Place({.scale = factors}); }
  Mesh& Scale(float factor) { return Scale(vec3(factor)); }
  Mesh& MirrorX() { return Scale({-1, 1, 1}); }
  /// Adds the mesh's own mirror image across x = 0.
  Mesh& AddMirrorX() { return Append(Mesh(*this).MirrorX()); }
  /// Turns the mesh inside out.
  Mesh& Flip();

  /// Moves every vertex and works the normals out anew. Morphs are left as they are, so add them afterwards.
  Mesh& Deform(const std::function<vec3(vec3)>& move);
  /// Sets normals from the triangles. With `weld`, vertices at one place share a normal, which hides seams and poles.
  Mesh& SmoothNormals(bool weld = true);
  /// Gives every triangle vertices of its own and a flat normal, as on a cut gem. Drops the morphs.
  Mesh& Facet();
  /// Removes the vertices that no triangle has. Drops the morphs.
  Mesh& DropUnusedVertices();

  Mesh& Paint(Color color);
  Mesh& Paint(const std::function<Color(const Vertex&)>& color);
  /// Makes every vertex follow one joint.
  Mesh& Bind(int joint);

  /// Adds the morph that turns this mesh into `target`, which has the same vertices in other places.
  Mesh& AddMorph(std::string name, const Mesh& target);
};

}  // namespace art
