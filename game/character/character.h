#pragma once

#include "game/common/eye_side.h"
#include "platform/scene/component.h"

class Animator;
class CharacterBubble;
class CharacterFaceGuideController;
class CharacterMovement;
class CharacterTimelineController;
class FaceWithBlendshapes;
class MeshRenderer;
class SkinnedMeshRenderer;

struct EyeData {
  void Describe(Fields& fields);
  /// The one above the natural lashes.
  Animator* EyeAnimator() const;

  Ref<SceneObject> naturalEyelashBoneParent;
  int boneCount = 20;
  Ref<SkinnedMeshRenderer> eyeObject;
  Ref<MeshRenderer> eyeObject2;
  std::vector<Ref<SceneObject>> NaturalEyelashBones;  ///< From the inner corner out; they ride the lid.
};

/// Sets triggers on the animator of the client's body.
class CharacterAnimator : public Component {
 public:
  Animator& characterAnimator() const;
  void PlayAnimation(const std::string& key) const;
};

/// The animators of a face, driven together.
struct FaceAnimators {
  static constexpr const char* Blink = "blink";

  void Describe(Fields& fields);
  void SetBlink(bool blink) const;
  void SetBlinkLayerWeight(float weight) const;
  void SetAction(const std::function<void(Animator&)>& action) const;

  std::vector<Ref<Animator>> animators;
};

enum class FacePositionType { Eye, Lips };

/// Where make-up is finished from when the player has left off.
class CharacterFacePositionsForAutoComplete : public Component {
 public:
  void Describe(Fields& fields) override;
  SceneObject& GetAutoCompletePositions(FacePositionType type, EyeSide side);

  EyeSideDataProvider<Ref<SceneObject>> eyes;
  Ref<SceneObject> lip;
};

/// The client: the way to all her parts.
class VelmoraCharacter : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The first active object at or below `target` whose name contains one of `names`, whatever the case; or null.
  static SceneObject* GetTransformContains(const SceneObject& target, const std::vector<std::string>& names);

  SceneObject& HeadBone();
  /// Added when she has none.
  ::CharacterMovement& CharacterMovement();
  ::CharacterTimelineController& CharacterTimelineController();
  /// Null when she has none.
  ::CharacterBubble* CharacterBubble() const;
  /// Made below the head on first use.
  ::CharacterFacePositionsForAutoComplete& CharacterFacePositionsForAutoComplete();
  EyeData& GetEyeData(EyeSide side) { return side == EyeSide::Right ? rightEyeData : leftEyeData; }
  void CleanScar();

  Ref<FaceWithBlendshapes> faceWithBlendShapes;
  Ref<CharacterFaceGuideController> characterFaceGuideController;
  Ref<::CharacterAnimator> CharacterAnimator;
  EyeData leftEyeData;
  EyeData rightEyeData;

 private:
  void OnCreate() override;
  void SetTheAnimator();
  void SetTheFaceWithBlendshapes();
  void SetGuides();
  SceneObject* FindHeadBone() const;

  Ref<SceneObject> headBone;
  Ref<::CharacterTimelineController> _characterTimelineController;
  Ref<::CharacterFacePositionsForAutoComplete> _characterFacePositionsForAutoComplete;
};
