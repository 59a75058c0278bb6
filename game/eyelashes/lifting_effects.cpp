/*
 * Drives the look of lash lifting from ratios: glue that spreads from one mesh to another while it
 * moves into place, and lashes that curl through blend shapes. The glue blends each vertex between
 * two meshes in every update. The curling part takes the target eye's renderer in Init, and Curl
 * then passes its ratio to each processor, which maps it to its own span before setting weights.
 */
#include "game/eyelashes/lifting_effects.h"

#include "game/common/steps.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/tool_places.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

MeshIndexData MeshIndexController::GetMeshIndexData(const Mesh& mesh, int index) {
  // `at` throws for an index beyond the mesh, so a mismatch between meshes shows up when the
  // controllers are built.
  return {mesh.Data().positions.at(index), mesh.Data().normals.at(index)};
}

void MeshIndexController::SetIndexData(int vertexIndex, const Mesh& initial, const Mesh& target) {
  index = vertexIndex;
  initialIndexData = GetMeshIndexData(initial, index);
  targetIndexData = GetMeshIndexData(target, index);
}

MeshIndexData MeshIndexController::GetIndexDataAtRatio(float ratio) const {
  return {Lerp(initialIndexData.vertex, targetIndexData.vertex, ratio),
          Lerp(initialIndexData.normal, targetIndexData.normal, ratio)};
}

void LashLiftingGlue::Describe(Fields& fields) {
  fields.Require("meshFilter", meshFilter);
  fields.Require("initialMesh", initialMesh);
  fields.Require("fullGluedMesh", fullGluedMesh);
  fields.Add("initialTransform", initialTransform);
  fields.Add("stripePosition", stripePosition);
}

void LashLiftingGlue::OnCreate() {
  // The scale is saved before it is zeroed: the glue stays invisible until DoStartAnimation grows
  // it back to this size.
  _regularScale = meshFilter->Owner().LocalScale();
  meshFilter->Owner().SetLocalScale(Vec3(0));
  // Works on a copy, since OnUpdate overwrites the vertices and would otherwise change a mesh that
  // others may share.
  meshFilter->mesh = std::make_shared<Mesh>(*meshFilter->mesh);
  _vertices = _normals = std::vector<Vec3>(meshFilter->mesh->Data().positions.size());
  // The count comes from the filter's mesh, so `initialMesh` and `fullGluedMesh` need at least as
  // many vertices, in matching order.
  for (int i = 0; i < std::ssize(_vertices); ++i) _meshIndexControllers.push_back(GetMeshVertexController(i));
}

MeshIndexController LashLiftingGlue::GetMeshVertexController(int index) const {
  MeshIndexController controller;
  controller.SetIndexData(index, *initialMesh, *fullGluedMesh);
  return controller;
}

void LashLiftingGlue::SetMeshTo(int index, const MeshIndexData& data) {
  _vertices[index] = data.vertex;
  _normals[index] = data.normal;
}

void LashLiftingGlue::DoStartAnimation(float duration) { TweenScale(meshFilter->Owner(), _regularScale, duration); }

void LashLiftingGlue::OnUpdate() {
  for (const MeshIndexController& vertex : _meshIndexControllers)
    SetMeshTo(vertex.index, vertex.GetIndexDataAtRatio(ratio));
  // Uploads all vertices together after the loop has filled both arrays.
  meshFilter->mesh->SetVertices(_vertices, _normals);
  // Without both ends the shape still changes, but the object stays where it is.
  if (!initialTransform || !stripePosition) return;
  meshFilter->Owner().SetPosition(Lerp(initialTransform->Position(), stripePosition->Position(), ratio));
  meshFilter->Owner().SetRotation(Slerp(initialTransform->Rotation(), stripePosition->Rotation(), ratio));
}

void BlendShapeProcessor::Describe(Fields& fields) {
  fields.Require("shape", shape);
  fields.Add("startValue", startValue);
  fields.Add("endValue", endValue);
}

void BlendShapeProcessor::Update(SkinnedMeshRenderer& renderer, float ratio) const {
  renderer.SetBlendShapeWeight(index, Lerp(startValue, endValue, ratio));
}

void CurlingEyelashProcessor::Describe(Fields& fields) {
  fields.Add("blendShapeProcessors", blendShapeProcessors);
  fields.Add("startRatio", startRatio);
  fields.Add("completeRatio", completeRatio);
}

void CurlingEyelashProcessor::Init(const SkinnedMeshRenderer& renderer) {
  for (BlendShapeProcessor& shape : blendShapeProcessors) shape.Init(renderer);
}

void CurlingEyelashProcessor::Update(SkinnedMeshRenderer& renderer, float ratio) {
  // Stretches the part between the two ratios to 0 to 1. With a start of 0.2 and a completion at
  // 0.6, a ratio of 0.4 gives 0.5, and a shape running from 0 to 100 gets 50. From the completion
  // on it is exactly 1.
  currentRatio = ratio >= completeRatio ? 1 : InverseLerp(startRatio, completeRatio, ratio);
  for (const BlendShapeProcessor& shape : blendShapeProcessors) shape.Update(renderer, currentRatio);
}

void LashLiftingCurledEyelash::Init() {
  // Looked up only here, so Curl needs this call first, and again after the target eye changes.
  SkinnedMeshRenderer = EyelashDataHelper::GetEyelash(VelmoraTargetEyeHelper::TargetEyeSide).SkinnedMeshRenderer();
  for (CurlingEyelashProcessor& processor : curlingEyelashProcessors) processor.Init(*SkinnedMeshRenderer);
  CanCurl = false;
}

void LashLiftingCurledEyelash::Curl() {
  for (CurlingEyelashProcessor& processor : curlingEyelashProcessors) processor.Update(*SkinnedMeshRenderer, ratio);
}
