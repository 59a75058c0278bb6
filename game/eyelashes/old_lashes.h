#pragma once

#include "platform/scene/component.h"

class FaceWithBlendshapes;
class RemoveableEyelashHolder;
class Rigidbody;
class SkinnedMeshRenderer;

/// A worn-out lash. It rides the lid until the tweezers pull it, and then falls or stays on their tip.
class KZ_Objects_Eyelash_RemoveableEyelash : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Its place along the eye, falling from the inner corner out, and the face's shape that tugs the lid there.
  int index() const { return _index; }
  Rigidbody& eyelashRigidbody() const;

  /// Tweens one of the face's tugs; an `index` beyond the last means the last.
  void SetBlendShapeWeightLerp(int index, float from, float to) const;
  /// Does nothing to a lash that is falling already.
  void SetEyelashFree(SceneObject& tweezer);
  /// Frees the lashes of a higher index that the tweezers have missed.
  void SetAllEyelashesFree(SceneObject& tweezer) const;
  void SetEyelashPositionToTweezerTip(SceneObject& tweezer);

  bool isFirstLeftEyelash = false;  ///< Stays on the tip.
  bool isTweezerEntered = false;
  bool isTweezerExited = false;
  Ref<SkinnedMeshRenderer> girlFaceSkinnedMeshRenderer;
  Ref<RemoveableEyelashHolder> removeableEyelashHolder;

 private:
  void OnFixedUpdate() override;
  void LeaveTheLid() const;

  int _index = 0;
};

/// The old lashes of one eye, which are those below its object.
class RemoveableEyelashHolder : public Component {
 public:
  /// In the order in which they are pulled.
  std::vector<Ref<KZ_Objects_Eyelash_RemoveableEyelash>> RemoveableEyelashes;
  Ref<FaceWithBlendshapes> faceWithBlendshapes;

 private:
  void OnEnable() override;
};
