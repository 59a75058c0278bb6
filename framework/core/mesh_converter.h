#pragma once

#include "platform/scene/component.h"

class MeshRenderer;
class SkinnedMeshRenderer;

class KZ_Mesh_MeshConverter {
 public:
  /// Puts a still copy of the present pose beside the skinned renderer's object, and switches that object off.
  /// The copy begins as `newMeshPrefab`, which needs a `MeshRenderer`, or as an empty object if that is null.
  static MeshRenderer& ConvertToNormalMesh(SkinnedMeshRenderer& skinnedMeshRenderer, const SceneObject* newMeshPrefab,
                                           bool useSharedMaterial);
};

/// Turns a whole model's skinned meshes into still ones.
class KZ_Mesh_ConvertToMeshRenderer : public Component {
 public:
  void Describe(Fields& fields) override;

  void CollectChildSkinnedMeshRenderers();
  void ConvertChildren();

  std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
  bool providePrefab = false;
  Ref<SceneObject> prefab;
};
