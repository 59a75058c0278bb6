#pragma once

#include <glm/gtc/type_precision.hpp>

#include "platform/base/geometry.h"
#include "platform/data/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/fingerprint.h"
#include "platform/render/graphics.h"

class Material;

/// The run of a mesh's indices that one material slot draws.
struct SubMesh {
  uint32_t first = 0;
  uint32_t count = 0;
};

/// Triangles; the front of (a, b, c) is where cross(b - a, c - a) points. The lists of the vertices' attributes are as
/// long as `positions`; a `Mesh` fills in those that are left empty, and makes one sub-mesh of all if there is none.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Pixel> colors;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
};

/// What is added to some of a mesh's vertices at a weight of 100.
struct BlendShape {
  struct Offset {
    uint32_t vertex;
    Vec3 position;
    Vec3 normal;
  };

  std::string name;
  std::vector<Offset> offsets;
};

/// The ways in which a `SkinnedMeshRenderer` can bend a mesh.
struct Rig {
  /// The bones that one vertex follows. The weights sum to 1.
  struct Influence {
    glm::u16vec4 bones;
    Vec4 weights;
  };

  std::vector<BlendShape> shapes;
  std::vector<Influence> influences;  ///< One for each vertex, or none.
  std::vector<Mat4> bindPoses;        ///< From the mesh's space to each bone's.
};

/// A shape to draw. The one at "models/foam#Bubble" is that node's in that model, and "Quad" is `Mesh::Quad()`.
/// A copy can be rewritten without changing the original.
class Mesh : public Asset {
 public:
  static std::shared_ptr<Mesh> Read(const std::string& path);
  /// A square of side 1 about the origin that faces -z.
  static const std::shared_ptr<Mesh>& Quad();

  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data_; }
  const Bounds& GetBounds() const { return bounds_; }
  /// Changes whenever the vertices do.
  int Version() const { return version_; }
  /// The same, and unlike any other mesh's.
  uint64_t ContentStamp() const { return stamp_.Value(); }

  /// Moves the vertices, and turns them if `normals` are given. Throws unless there is one of each for each vertex.
  void SetVertices(std::span<const Vec3> positions, std::span<const Vec3> normals = {});
  /// Works the normals out from the triangles. Vertices that shared a place and a normal still do, so seams stay
  /// hidden.
  void RecalculateNormals();

  /// Makes this the mesh of the next draw calls: attributes 0 to 3 are position, normal, uv and colour.
  void Bind() const;

  /// Null for a mesh that cannot be bent.
  std::shared_ptr<const Rig> rig;
  /// What its model draws it with, by sub-mesh.
  std::vector<std::shared_ptr<Material>> materials;

 private:
  void FindTwins();

  MeshData data_;
  Bounds bounds_;
  int version_ = 0;
  Stamp stamp_;
  std::vector<uint32_t> twins_;  ///< For each vertex, the first one that it is smoothed with.

  GlObject array_{GlObject::Kind::VertexArray};
  GlObject positions_{GlObject::Kind::Buffer};
  GlObject normals_{GlObject::Kind::Buffer};
  GlObject uvs_{GlObject::Kind::Buffer};
  GlObject colors_{GlObject::Kind::Buffer};
  GlObject indices_{GlObject::Kind::Buffer};
  mutable int uploadedVersion_ = 0;
};
