#pragma once

#include "game/eyelashes/eyelash.h"
#include "game/tools/tool.h"
#include "platform/physics/collider.h"

class Collider_Tool_Eyebrow;
class KZ_Objects_Eyelash_BrushedEyelash;
class PositionSetterAtRaycastToTip;
class RotationSetterAtRaycast;
class ToolMovementWithLimit;

/// Is pulled down through each group of tangled lashes. When the finger lifts, it glides above the lowest group that is
/// still tangled.
class Tool_EyelashBrush : public ToolBase {
 public:
  static SkinnedMeshRenderer& girlFaceSkinnedMeshRenderer();

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();

  /// Strikes a brushed group off the list, unless it is the last, and finds the lowest group still listed.
  void FindSmallestUnbrushedEyelash(int newSmallest);

  Ref<ToolMovementWithLimit> toolMovementWithLimit;
  Ref<Collider_Tool_Eyebrow> _colliderObject;
  Ref<PositionSetterAtRaycastToTip> colliderPositionSetter;
  Ref<RotationSetterAtRaycast> rotationSetterAtRaycast;
  Signal<> BrushCompleted;

 private:
  void OnToolStoppedApply() override;
  void CreateEyelashesToBrushList();
  void GoToClosestBrushedEyelash();
  void EnableRotator();

  std::vector<Ref<SceneObject>> _eyebrowClosestTransforms;
  std::vector<int> brushedEyelashList;  ///< The groups still to brush, rising.
  /// The lowest group still to brush, above which the brush waits: entry g of `_eyebrowClosestTransforms` is the pose
  /// above group g.
  int smallestUnbrushedEyelash = 0;
};

/// The brush's bristles: they take hold of the nearest group that they enter from above.
class Collider_Tool_Eyebrow : public Component, public ITriggerListener, public IEyelashToolItemPrepare {
 public:
  static constexpr int totalBlendShape = Eyelash::kGroupCount;
  static inline int totalbrushedBlendShape = 0;  ///< What the progress bar shows.

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Lets go of the group that it holds, if any.
  void Out();
  void OnToolStoppedApply() { Out(); }
  void CheckIfPlayHeartParticle() const;
  void CheckIfBrushingStateComplated() const;

  Ref<Tool_EyelashBrush> toolEyelashBrush;
  int curlyBlendshapeCount = Eyelash::kGroupCount;  ///< From a group's tangle shape to its stretch shape.
  int brushedEyelashCount = 0;

 private:
  void OnUpdate() override;

  Ref<KZ_Objects_Eyelash_BrushedEyelash> brushedEyelash;
};
