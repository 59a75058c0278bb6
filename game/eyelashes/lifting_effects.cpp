#include "game/eyelashes/lifting_effects.h"

#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/tool_places.h"
#include "game/treatment/steps.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

namespace {

std::vector<Vec3> Between(const std::vector<Vec3>& from, const std::vector<Vec3>& to, float ratio) {
  std::vector<Vec3> mixed(from.size());
  for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = Lerp(from[i], to.at(i), ratio);
  return mixed;
}

}  // namespace

void LashLiftingGlue::Describe(Fields& fields) {
  fields.Require("meshFilter", meshFilter);
  fields.Require("initialMesh", initialMesh);
  fields.Require("fullGluedMesh", fullGluedMesh);
  fields.Add("initialTransform", initialTransform);
  fields.Add("stripePosition", stripePosition);
}

void LashLiftingGlue::OnCreate() {
  _regularScale = meshFilter->Owner().LocalScale();
  meshFilter->Owner().SetLocalScale(Vec3(0));
  meshFilter->mesh = std::make_shared<Mesh>(*meshFilter->mesh);
}

void LashLiftingGlue::DoStartAnimation(float duration) { TweenScale(meshFilter->Owner(), _regularScale, duration); }

void LashLiftingGlue::OnUpdate() {
  const MeshData& from = initialMesh->Data();
  const MeshData& to = fullGluedMesh->Data();
  meshFilter->mesh->SetVertices(Between(from.positions, to.positions, ratio), Between(from.normals, to.normals, ratio));
  if (!initialTransform || !stripePosition) return;
  meshFilter->Owner().SetPosition(Lerp(initialTransform->Position(), stripePosition->Position(), ratio));
  meshFilter->Owner().SetRotation(Slerp(initialTransform->Rotation(), stripePosition->Rotation(), ratio));
}

void BlendShapeProcessor::Describe(Fields& fields) {
  fields.Require("index", index);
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

void CurlingEyelashProcessor::Update(SkinnedMeshRenderer& renderer, float ratio) {
  currentRatio = ratio >= completeRatio ? 1 : InverseLerp(startRatio, completeRatio, ratio);
  for (const BlendShapeProcessor& shape : blendShapeProcessors) shape.Update(renderer, currentRatio);
}

void LashLiftingCurledEyelash::Init() {
  SkinnedMeshRenderer = EyelashDataHelper::GetEyelash(VelmoraTargetEyeHelper::TargetEyeSide).SkinnedMeshRenderer();
  CanCurl = false;
}

void LashLiftingCurledEyelash::Curl() {
  for (CurlingEyelashProcessor& processor : curlingEyelashProcessors) processor.Update(*SkinnedMeshRenderer, ratio);
}
