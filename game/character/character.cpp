/*
 * Gathers the parts of a character and gives other code one place to reach them. On creation she
 * finds her animator script and face, collects the lash bones of her eyes, offers herself to a
 * running treatment and gets her face guides. References that the data has filled in are kept, and
 * searches supply missing ones. The head bone, timelines and face anchors are looked up on first
 * use and remembered, while the small types beside her drive animators and pick face positions.
 */
#include "game/character/character.h"

#include "game/character/face.h"
#include "game/character/face_guides.h"
#include "game/character/movement.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/screens/request_bubble.h"
#include "game/treatment/treatment.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_file.h"

namespace {

std::string UpperCase(std::string text) {
  // std::toupper is undefined for most negative values, so each char passes through unsigned char
  // first.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

void EyeData::Describe(Fields& fields) {
  fields.Add("naturalEyelashBoneParent", naturalEyelashBoneParent);
  fields.Add("boneCount", boneCount);
  fields.Add("eyeObject", eyeObject);
  fields.Add("eyeObject2", eyeObject2);
}

// The animator is sought on the object above the bone parent, which must be set; the result can be
// null.
Animator* EyeData::EyeAnimator() const { return naturalEyelashBoneParent->Parent()->GetComponent<Animator>(); }

Animator& CharacterAnimator::characterAnimator() const { return Owner().RequireComponent<Animator>(); }

void CharacterAnimator::PlayAnimation(const std::string& key) const { characterAnimator().SetTrigger(key); }

void FaceAnimators::Describe(Fields& fields) { fields.Add("animators", animators); }

void FaceAnimators::SetBlink(bool blink) const {
  SetAction([blink](Animator& animator) { animator.SetBool(Blink, blink); });
}

void FaceAnimators::SetBlinkLayerWeight(float weight) const {
  SetAction([weight](Animator& animator) { animator.SetLayerWeight("BlinkLayer", weight); });
}

void FaceAnimators::SetAction(const std::function<void(Animator&)>& action) const {
  // Each entry is dereferenced, so the list must hold no empty reference; with an empty list
  // nothing happens.
  for (const Ref<Animator>& animator : animators) action(*animator);
}

void CharacterFacePositionsForAutoComplete::Describe(Fields& fields) {
  fields.Require("eyes", eyes);
  fields.Require("lip", lip);
}

SceneObject& CharacterFacePositionsForAutoComplete::GetAutoCompletePositions(FacePositionType type, EyeSide side) {
  // Lips ignore the side; any other type is answered with an eye.
  return type == FacePositionType::Lips ? *lip : *eyes.Of(side);
}

void VelmoraCharacter::Describe(Fields& fields) {
  fields.Add("faceWithBlendShapes", faceWithBlendShapes);
  fields.Add("CharacterAnimator", CharacterAnimator);
  fields.Add("leftEyeData", leftEyeData);
  fields.Add("rightEyeData", rightEyeData);
  fields.Add("headBone", headBone);
}

void VelmoraCharacter::OnCreate() {
  SetTheAnimator();
  SetTheFaceWithBlendshapes();
  for (EyeData* eye : {&leftEyeData, &rightEyeData}) {
    if (!eye->naturalEyelashBoneParent) continue;
    Eyelash::CollectEyelashes(*eye->naturalEyelashBoneParent, eye->NaturalEyelashBones, eye->boneCount);
  }
  // The first character to be created takes the treatment's empty place, and a later one leaves it
  // alone.
  if (const auto treatment = VelmoraGameStateManager::Instance;
      treatment && !treatment->miniGameData.velmoraCharacter) {
    treatment->miniGameData.velmoraCharacter = this;
  }
  SetGuides();
}

void VelmoraCharacter::SetTheAnimator() {
  // The leading :: reaches the class, which the member of the same name hides here. A missing
  // script is logged and creation goes on.
  if (!CharacterAnimator) CharacterAnimator = Owner().GetComponent<::CharacterAnimator>();
  if (!CharacterAnimator) Log::Error("The is no character animator script in character!!!");
}

void VelmoraCharacter::SetTheFaceWithBlendshapes() {
  if (!faceWithBlendShapes) faceWithBlendShapes = Owner().GetComponentInChildren<FaceWithBlendshapes>();
  if (!faceWithBlendShapes) Log::Error("The is no face with blendshapes script in character!!!");
}

// Unlike the two searches above, this one adds the missing component to her own object.
void VelmoraCharacter::SetGuides() {
  characterFaceGuideController = Owner().GetComponentInChildren<CharacterFaceGuideController>();
  if (!characterFaceGuideController)
    characterFaceGuideController = Owner().AddComponent<CharacterFaceGuideController>();
}

// Walks the subtree in order and returns the first object whose name contains any of the given
// texts, whatever their case: rig:Head also matches RIG:HEAD_END. No match gives null.
SceneObject* VelmoraCharacter::GetTransformContains(const SceneObject& target, const std::vector<std::string>& names) {
  for (SceneObject* object : target.Subtree()) {
    for (const std::string& name : names) {
      if (UpperCase(object->name).find(UpperCase(name)) != std::string::npos) return object;
    }
  }
  return nullptr;
}

SceneObject* VelmoraCharacter::FindHeadBone() const {
  Log::Warning("Head bone is found when application is playing. Please click set up on character : {} on editor",
               Owner().name);
  return GetTransformContains(Owner(), {"rig:Head"});
}

// A found bone is stored, so the search and its warning aren't repeated; with no bone set, the
// subtree must contain a match.
SceneObject& VelmoraCharacter::HeadBone() {
  if (!headBone) headBone = FindHeadBone();
  return *headBone;
}

CharacterMovement& VelmoraCharacter::CharacterMovement() { return Owner().GetOrAddComponent<::CharacterMovement>(); }

CharacterTimelineController& VelmoraCharacter::CharacterTimelineController() {
  if (!_characterTimelineController) {
    _characterTimelineController = Owner().GetComponentInChildren<::CharacterTimelineController>();
  }
  return *_characterTimelineController;
}

CharacterFacePositionsForAutoComplete& VelmoraCharacter::CharacterFacePositionsForAutoComplete() {
  if (!_characterFacePositionsForAutoComplete) {
    const auto anchors = Assets::Load<const Prefab>("Character/CharacterFacePositionsForAutoComplete");
    // Placed under the head bone, so the anchors follow her head; the instance must carry the
    // component itself.
    _characterFacePositionsForAutoComplete =
        anchors->Instantiate(&HeadBone()).RequireComponent<::CharacterFacePositionsForAutoComplete>();
  }
  return *_characterFacePositionsForAutoComplete;
}

// Searched anew on each call and null while she has no bubble, so callers have to test the result.
CharacterBubble* VelmoraCharacter::CharacterBubble() const {
  return Owner().GetComponentInChildren<::CharacterBubble>();
}

void VelmoraCharacter::CleanScar() { faceWithBlendShapes->CleanScar(); }
