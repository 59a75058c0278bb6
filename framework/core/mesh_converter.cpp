/*
 * Replaces skinned meshes with still copies of their current pose. The component gathers the
 * skinned renderers below its object into a list, and a later call hands each entry to the
 * converter, which bakes the pose into a plain renderer on a sibling object and deactivates the
 * source. The list must be filled, by data or by collecting, before converting has any effect.
 */
#include "framework/core/mesh_converter.h"

#include "platform/render/skinned_mesh_renderer.h"

MeshRenderer& KZ_Mesh_MeshConverter::ConvertToNormalMesh(SkinnedMeshRenderer& skinnedMeshRenderer,
                                                         const SceneObject* newMeshPrefab, bool useSharedMaterial) {
  SceneObject& source = skinnedMeshRenderer.Owner();
  SceneObject& object =
      newMeshPrefab ? newMeshPrefab->Clone(source.Parent()) : SceneObject::Create(source.name, source.Parent());
  object.SetLocalPosition(source.LocalPosition());
  object.SetLocalRotation(source.LocalRotation());
  // The baked mesh is in the source's own space.
  object.SetLocalScale(source.LocalScale());
  object.tag = source.tag;

  // A clone has to bring its own renderer, while a freshly created object has none and gets one
  // here.
  auto& renderer = newMeshPrefab ? object.RequireComponent<MeshRenderer>() : object.AddComponent<MeshRenderer>();
  renderer.mesh = skinnedMeshRenderer.BakeMesh();
  renderer.SetEnabled(skinnedMeshRenderer.IsEnabled());
  renderer.SetSharedMaterials(useSharedMaterial ? skinnedMeshRenderer.SharedMaterials()
                                                : skinnedMeshRenderer.OwnMaterials());
  source.SetActive(false);
  return renderer;
}

void KZ_Mesh_ConvertToMeshRenderer::Describe(Fields& fields) {
  fields.Add("skinnedMeshRenderers", skinnedMeshRenderers);
  fields.Add("providePrefab", providePrefab);
  fields.Add("prefab", prefab);
}

void KZ_Mesh_ConvertToMeshRenderer::CollectChildSkinnedMeshRenderers() {
  const std::vector<SkinnedMeshRenderer*> found = Owner().GetComponentsInChildren<SkinnedMeshRenderer>();
  // Replaces the old list, so collecting twice leaves no duplicates.
  skinnedMeshRenderers.assign(found.begin(), found.end());
}

void KZ_Mesh_ConvertToMeshRenderer::ConvertChildren() {
  for (const Ref<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
    // The prefab reference is followed only when `providePrefab` is set, so it may stay empty
    // otherwise.
    KZ_Mesh_MeshConverter::ConvertToNormalMesh(*renderer, providePrefab ? &*prefab : nullptr, true);
  }
}
