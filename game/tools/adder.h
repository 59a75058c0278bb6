#pragma once

#include "game/tools/tool.h"

class AddedEyelashCollider;
class EyelashChooseObjectReceiver;
class EyelashSoftBodyController;
class SkinnedMeshRenderer;

/// Lays each bone of the carried strip on its spot as it passes that, and ends the step with the last.
class Collider_Tool_AdderTweezer : public ToolEventsListener, public IEyelashToolItemPrepare {
 public:
  static constexpr int kBoneCount = 20;
  /// Cleared when the step is skipped.
  static inline bool canDoNextState = true;

  /// Of a laid bone, on its lash bone.
  static Quat GetExtensionBoneLocalRotationFor(EyeSide eyeSide);
  void Prepare(Eyelash& eyelash) override;
  int LaidBoneCount() const { return _settedPickedEyelashCount; }

  Ref<EyelashSoftBodyController> strip;
  std::vector<Ref<AddedEyelashCollider>> AddedEyelashColliders;

 private:
  void OnUpdate() override;
  void Lay(AddedEyelashCollider& spot);
  void OnLaid(const AddedEyelashCollider& spot);
  std::string RotateId() const { return std::to_string(Owner().InstanceId()) + "_Rotate"; }

  int _settedPickedEyelashCount = 0;
};

/// Brings the chosen strip to the eye and lets go of it; a sweep toward the outer corner then presses it on.
class Tool_AdderTweezer : public ToolBase {
 public:
  /// Each eye has a strip of its own, which stays with the client.
  struct DataForEyelash {
    void Describe(Fields& fields);

    Ref<SceneObject> extensionTransform;
    Ref<EyelashSoftBodyController> eyelashSoftBodyController;
    Ref<SkinnedMeshRenderer> extensionRenderer;
  };

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();
  void DeactivateTheTool() override;

  /// Gives the carried strip, or the one that `renderer` draws, the look of `extension`.
  void SelectObject(const ExtensionUpgradeType& extension) const {
    SelectObject(extension, *carried_.extensionRenderer);
  }
  static void SelectObject(const ExtensionUpgradeType& extension, SkinnedMeshRenderer& renderer);
  const DataForEyelash& GetEyelashData(EyeSide side) const {
    return side == EyeSide::Left ? leftEyelashData : rightEyelashData;
  }
  void SetAddedEyelashColliderList(std::vector<Ref<AddedEyelashCollider>> spots);

  Ref<EyelashChooseObjectReceiver> eyelashChooseObjectReceiver;
  Ref<Collider_Tool_AdderTweezer> _colliderObject;
  Ref<SceneObject> _GFXObject;
  DataForEyelash leftEyelashData;
  DataForEyelash rightEyelashData;
  int selectedExtensionIndex = 0;

 private:
  void OnReachedTheEye();

  DataForEyelash carried_;
  std::optional<Vec3> _gfxStartLocalPosition;
};
