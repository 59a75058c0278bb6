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
