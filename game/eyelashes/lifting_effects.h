#pragma once

#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component.h"

class Mesh;

struct MeshIndexData {
  Vec3 vertex{0};
  Vec3 normal{0};
};

/// One vertex on its way from one mesh to another.
struct MeshIndexController {
  /// Throws `std::out_of_range` for a vertex that the mesh lacks.
  static MeshIndexData GetMeshIndexData(const Mesh& mesh, int index);
  void SetIndexData(int vertexIndex, const Mesh& initial, const Mesh& target);
  /// The ratio is clamped. The normal is not made a unit again.
  MeshIndexData GetIndexDataAtRatio(float ratio) const;

  int index = 0;
  MeshIndexData initialIndexData;
  MeshIndexData targetIndexData;
};

/// A stripe of glue that grows from one mesh into another, which has the same vertices in other places.
class LashLiftingGlue : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The stripe cannot be seen before this.
  void DoStartAnimation(float duration);

  Ref<MeshRenderer> meshFilter;
  std::shared_ptr<Mesh> initialMesh;
  std::shared_ptr<Mesh> fullGluedMesh;
  // The stripe's places at ratios 0 and 1. Without them it stays where it is.
  Ref<SceneObject> initialTransform;
  Ref<SceneObject> stripePosition;
  float ratio = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  MeshIndexController GetMeshVertexController(int index) const;
  void SetMeshTo(int index, const MeshIndexData& data);

  std::vector<Vec3> _vertices;
  std::vector<Vec3> _normals;
  Vec3 _regularScale{1};
  std::vector<MeshIndexController> _meshIndexControllers;
};

struct BlendShapeProcessor {
  void Describe(Fields& fields);
  /// Finds `shape` in the lashes that the updates will move. Throws `DataError` when they lack it.
  void Init(const SkinnedMeshRenderer& renderer) { index = shape.In(renderer); }
  void Update(SkinnedMeshRenderer& renderer, float ratio) const;

  NamedBlendShape shape;
  int index = 0;  ///< Of `shape`, once initialised.
  float startValue = 0;
  float endValue = 0;
};

/// Moves some shapes while the ratio passes through a window. An empty window is a jump.
struct CurlingEyelashProcessor {
  void Describe(Fields& fields);
  void Init(const SkinnedMeshRenderer& renderer);
  void Update(SkinnedMeshRenderer& renderer, float ratio);
  void Reset() { currentRatio = 0; }

  std::vector<BlendShapeProcessor> blendShapeProcessors;
  float startRatio = 0;
  float completeRatio = 1;
  float currentRatio = 0;
};

/// Curls the target eye's lashes in stages, by one ratio.
class LashLiftingCurledEyelash : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("curlingEyelashProcessors", curlingEyelashProcessors); }
  /// Takes the eye that is being treated.
  void Init();
  void Curl();

  std::vector<CurlingEyelashProcessor> curlingEyelashProcessors;
  float ratio = 0;
  bool CanCurl = false;
  Ref<::SkinnedMeshRenderer> SkinnedMeshRenderer;

 private:
  void OnUpdate() override {
    if (CanCurl) Curl();
  }
};
