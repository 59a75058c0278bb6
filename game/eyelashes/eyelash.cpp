/*
 * Attaches an eye's lashes to the character's own lash bones and gives access to the weights of
 * their renderer. On creation the bones are collected if the list is empty, the character is
 * looked up if unset, and with `setAuto` each bone is moved under its natural counterpart. The
 * lash object itself is then placed so that it keeps its former pose relative to the first bone.
 */
#include "game/eyelashes/eyelash.h"

#include "game/character/character.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/tool_places.h"
#include "platform/base/log.h"
#include "platform/render/skinned_mesh_renderer.h"

void Eyelash::Describe(Fields& fields) {
  fields.Add("velmoraCharacter", velmoraCharacter);
  fields.Require("eyelashRenderer", eyelashRenderer);
  fields.Require("bonesTransform", bonesTransform);
  fields.Add("eyelashToolDataProvider", eyelashToolDataProvider);
  fields.Add("Bones", Bones);
  fields.Add("boneCount", boneCount);
  fields.Require("eyeSide", eyeSide);
  fields.Add("setAuto", setAuto);
}

void Eyelash::OnCreate() {
  if (Bones.empty()) CollectBones();  // Those of a copy may have left for the lids already.
  if (!velmoraCharacter) velmoraCharacter = Owner().GetComponentInParent<VelmoraCharacter>();
  if (setAuto) SetToCharacterNaturalTransform();
}

void Eyelash::CollectEyelashes(const SceneObject& parent, std::vector<Ref<SceneObject>>& list, int boneCount) {
  const std::vector<SceneObject*>& children = parent.Children();
  if (std::ssize(children) < boneCount) {
    Log::Warning("Bone count is {} but parent transform only has {} children.", boneCount, children.size());
  }
  // The clamp keeps the range inside the children: asked for 20 with only 12 there, it warns and
  // takes 12, and a negative count gives an empty list.
  list.assign(children.begin(), children.begin() + std::clamp<int>(boneCount, 0, children.size()));
}

EyelashDataHolder& Eyelash::EyelashDataHolder() const { return Owner().RequireComponent<::EyelashDataHolder>(); }

void Eyelash::SetBlendShapes(const Eyelash& other) {
  // The count comes from `other`, so this renderer needs at least as many shapes, in the same
  // order.
  for (int shape = 0; shape < other.eyelashRenderer->BlendShapeCount(); ++shape) {
    eyelashRenderer->SetBlendShapeWeight(shape, other.eyelashRenderer->BlendShapeWeight(shape));
  }
}

void Eyelash::SetTangle(float weight) const {
  for (int group = 0; group < kGroupCount; ++group) eyelashRenderer->SetBlendShapeWeight(group, weight);
}

void Eyelash::Wear(::SkinnedMeshRenderer& strip) {
  eyelashRenderer->SetEnabled(false);
  laidStrip = strip;
}

void Eyelash::SetToCharacterNaturalTransform() {
  if (Bones.empty()) return;
  // Must come before the loop, which moves the first bone that the offset is measured from.
  SaveStartTransformRelativeToFirstBone();
  const EyeData& eye = velmoraCharacter->GetEyeData(eyeSide);
  // The count is the eye's, not this object's `boneCount`; `at` throws if either list is shorter.
  for (int i = 0; i < eye.boneCount; ++i) {
    SceneObject& bone = *Bones.at(i);
    bone.SetParent(&*eye.NaturalEyelashBones.at(i));
    bone.SetLocalPosition(Vec3(0));
    bone.SetLocalRotation(kNoRotation);
  }
  Owner().SetParent(eye.NaturalEyelashBones.at(0)->Parent());
  SetTransformRelativeToFirstBone(*Bones[0]);
}

void Eyelash::SaveStartTransformRelativeToFirstBone() {
  const Transform& firstBone = *Bones[0];
  // Only the forward direction is stored, in the bone's space, so a roll around it is not carried
  // over.
  _transformDataRelativeToFirstBone = {firstBone.InverseTransformPoint(Owner().Position()),
                                       LookRotation(glm::conjugate(firstBone.Rotation()) * Owner().Forward())};
}

void Eyelash::SetTransformRelativeToFirstBone(const Transform& firstBone) {
  Owner().SetPosition(firstBone.TransformPoint(_transformDataRelativeToFirstBone.position));
  Owner().SetRotation(LookRotation(firstBone.Rotation() * _transformDataRelativeToFirstBone.rotation * kForward));
}
