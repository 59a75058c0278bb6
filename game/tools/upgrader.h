#pragma once

#include "game/tools/tool.h"

/// Restyles the tool on its object: the model, which is the object's first child, flies out, changes and comes back.
class ToolUpgrader : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;

  /// Dropped while a swap is running. A tool that is not showing just changes.
  void Upgrade(const UpgradeKind& kind);
  /// Changes at once. The base hands the kind to the `ToolUpgradeItemController` on the object, if there is one.
  virtual void UpgradeItems(const UpgradeKind& kind);
  void SetToolMovementCanTap(bool canTap);

  bool isUpgradeForStartPosition = false;  ///< The tool itself goes back to where it came in.
  float upgradeTime = 0.5f;
  bool IsChanging = false;

 protected:
  virtual Routine DoUpgradeRoutine(UpgradeKind kind);
  void OnDisable() override;

 private:
  SceneObject& Model() const { return *Owner().Children().at(0); }
  void EndSwap();

  std::optional<Vec3> gfxLastPosition;  ///< While the model is away.
};

/// Changes in the next frame, without the flight.
class ToolUpgraderWithoutMovement : public ToolUpgrader {
 protected:
  Routine DoUpgradeRoutine(UpgradeKind kind) override;
};
