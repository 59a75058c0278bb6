#pragma once

#include "game/treatment/base_state.h"

class MeshCollider;
class ToolEyeliner;
class ToolEyeShadow;
class ToolGlitter;
class ToolLipstick;
class ToolMakeUpBase;
class ToolSmallEyeShadow;

class EyelidMakeUpStateHolder : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ToolEyeShadow> eyeShadowTool;
  Ref<ToolGlitter> glitterTool;  ///< No step uses it.
  Ref<ToolEyeliner> eyelinerTool;
  Ref<ToolSmallEyeShadow> eyeShadowSmall;
};

class LipsMakeUpStateHolder : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ToolLipstick> toolLipstick;
};

/// A step that paints her face while her eyes are shut, and that can be undone.
class VelmoraMakeUpBaseState : public VelmoraBaseState {
 public:
  void OnExit() override;

 protected:
  /// One look to choose and paint.
  struct Coat {
    /// 100 for the look she wants, and otherwise a whole number from `least` to `most`.
    float Score(const UpgradeKind& picked, int least, int most) const;

    ToolMakeUpBase& tool;
    const char* barId;
    std::shared_ptr<const MakeUpUpgradeBase> wanted;
    bool isGiven;  ///< The wanted look is taken without asking the player.
  };

  /// For her lids to shut, a tool to leave or a bar to go.
  static constexpr float kPause = 0.5f;

  void StartState() override;
  void OnButtonClicked(const std::string& buttonID) override;
  virtual void ClearMakeUp() {}

  const LevelStateData& Wishes() const { return Settings(GetStateEnum()); }
  /// Runs `then` when she has come to rest and there is a collider of her face to aim at.
  void BakeFaceWhenStill(Action then);
  /// Shows the bar and the reminder, or brings in the tool with the given look.
  void Offer(const Coat& coat);
  void SetTargetMesh(ToolMakeUpBase& tool) const;
  void ActivateMirrorIfOneEye() const;
  /// Puts away the tool with its bar and reminder. `onComplete` follows after a pause.
  void DeactivateTool(const Coat& coat, Action onComplete = nullptr);
  /// Wipes off what `tool` has painted, and runs `restart` when it has left. Does nothing unless it is in use.
  void Undo(ToolMakeUpBase& tool, Action restart);
  /// What gives the other eye the look that `tool` is finishing on this one, if any.
  static Action CopyOf(ToolMakeUpBase& tool);

 private:
  MeshCollider& CreateMeshColliderOfFace() const;

  Ref<MeshCollider> _colliderObject;
};
