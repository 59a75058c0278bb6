#pragma once

#include "game/common/eye_side.h"
#include "platform/scene/component.h"

class EyelashDataHolder;
class EyelashToolDataProvider;
class SkinnedMeshRenderer;
class VelmoraCharacter;

struct TransformData {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

/// One eye's lashes. On creation their bones are put on the client's natural lash bones, and so ride her lid.
class Eyelash : public Component {
 public:
  // The blend shapes that several parts of the game drive.
  static constexpr int kGroupCount = 6;  ///< Shapes 0 to 5 tangle a group of lashes each.
  static constexpr int kCurlerShape = 42;

  void Describe(Fields& fields) override;

  /// Fills `list` with the first children of `parent`, and warns when there are too few.
  static void CollectEyelashes(const SceneObject& parent, std::vector<Ref<SceneObject>>& list, int boneCount);
  void CollectBones() { CollectEyelashes(*bonesTransform, Bones, boneCount); }

  ::SkinnedMeshRenderer& SkinnedMeshRenderer() const { return *eyelashRenderer; }
  /// What shows on the eye: her own lashes, or the strip that has taken their place.
  ::SkinnedMeshRenderer& WornRenderer() const { return laidStrip ? *laidStrip : *eyelashRenderer; }
  ::EyelashDataHolder& EyelashDataHolder() const;
  /// Takes every weight of `other`.
  void SetBlendShapes(const Eyelash& other);
  /// Of all groups, from 0 to 100.
  void SetTangle(float weight) const;
  /// Hides her own lashes for `strip`.
  void Wear(::SkinnedMeshRenderer& strip);

  Ref<VelmoraCharacter> velmoraCharacter;  ///< The one above it when unset.
  Ref<::SkinnedMeshRenderer> eyelashRenderer;
  Ref<SceneObject> bonesTransform;
  Ref<EyelashToolDataProvider> eyelashToolDataProvider;
  int boneCount = 20;
  EyeSide eyeSide = EyeSide::Left;
  bool setAuto = true;
  std::vector<Ref<SceneObject>> Bones;  ///< From the inner corner out.
  Ref<::SkinnedMeshRenderer> laidStrip;

 private:
  void OnCreate() override;
  void SetToCharacterNaturalTransform();
  void SaveStartTransformRelativeToFirstBone();
  void SetTransformRelativeToFirstBone(const Transform& firstBone);

  TransformData _transformDataRelativeToFirstBone;
};
