#pragma once

#include "platform/render/renderer.h"

/// Draws a mesh that is bent by blend shapes and then by bones. It is posed when it is drawn or asked for, and only if
/// something has moved since; only shapes with a weight cost time.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  void Describe(Fields& fields) override;

  int BlendShapeCount() const;
  /// -1 when the mesh has no shape of that name.
  int BlendShapeIndex(std::string_view name) const;
  /// Weights run from 0 to 100, and are not clamped. These throw for a shape that the mesh lacks.
  float BlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  const Mesh* PosedMesh() override;
  /// A new plain mesh of the present pose, in the object's space. There must be a mesh.
  std::shared_ptr<Mesh> BakeMesh();

  /// In the order of the mesh's bind poses. Vertices whose bone is missing stay with the object.
  std::vector<Ref<SceneObject>> bones;

 private:
  /// All that the posed vertices depend on.
  struct Pose {
    std::shared_ptr<Mesh> mesh;
    int meshVersion = 0;
    std::vector<float> weights;
    std::vector<Mat4> bones;  ///< From the mesh's space at rest to the object's.

    friend bool operator==(const Pose&, const Pose&) = default;
  };

  void CheckShape(int shape) const;
  std::vector<Mat4> BoneMatrices() const;
  void Deform();

  std::vector<float> weights_;  ///< By shape; those beyond its end are 0.
  Pose pose_;
  std::shared_ptr<Mesh> posed_;
};

/// A blend shape by its name, as the art names it, so that reordering a mesh's shapes moves nothing else. Its index is
/// looked up once for each mesh that it is asked about.
class NamedBlendShape {
 public:
  NamedBlendShape() = default;
  explicit NamedBlendShape(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_.Text(); }
  /// The shape's index in `renderer`'s mesh. A mesh that lacks it throws `DataError`, at the file and line where a
  /// data file gave the name.
  int In(const SkinnedMeshRenderer& renderer) const;

 private:
  friend struct Codec<NamedBlendShape>;

  DataNode name_;
  mutable std::weak_ptr<const Mesh> mesh_;
  mutable int index_ = -1;
};

/// In data, the name alone.
template <>
struct Codec<NamedBlendShape> {
  static void Read(NamedBlendShape& shape, const DataNode& node, const Linker&) {
    shape = NamedBlendShape();
    shape.name_ = node.WithText(node.Text());
  }
  static DataNode Write(const NamedBlendShape& shape) { return DataNode(shape.Name()); }
};
