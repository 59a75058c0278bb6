#pragma once

#include "game/eyelashes/eyelash.h"

/// One link of a soft body. The bone rides a controller, which chases a point that the link before it carries.
class EyelashBone {
 public:
  void Init(SceneObject& target) { bone = target; }
  void CreateControllerTransform();
  /// Hangs the bone on its controller, and that on `connectedTransform`, which is null for the first link.
  void SetLookAt(SceneObject* connectedTransform);
  /// A new empty object in the place of `target`.
  SceneObject& GetCopyTransform(const SceneObject& target) const;

  void Update(float smoothTime);
  void LerpToTargetPosition(float smoothTime);
  /// Where the controller wants to be.
  TransformData GetTransformData() const;
  /// The soft body never moves the bone again. The controller stays where it is, with the later links hanging on it.
  void SetFree();

  Ref<SceneObject> bone;
  Ref<SceneObject> connectedController;
  Ref<SceneObject> controllerTransform;

 private:
  Vec3 _velocity{0};
};

/// Lets a strip of extensions trail and sway behind its first bone.
class EyelashSoftBodyController : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Builds the chain as the bones stand. A second call does nothing.
  void Init();
  EyelashBone& AddEyelash(SceneObject& target);

  std::vector<Ref<SceneObject>> originalBones;  ///< From the root to the tip.
  float smoothTime = 0.02f;
  std::vector<EyelashBone> eyelashBones;

 private:
  /// Late, so that no tween moves the first link after the others have followed it.
  void OnLateUpdate() override;
  void OnDestroy() override;

  bool _isInitialized = false;
  std::vector<Ref<SceneObject>> controllers_;
};
