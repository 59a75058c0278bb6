#pragma once

#include "framework/core/speed_calculator.h"
#include "game/tools/mover.h"
#include "game/tools/pose_chain.h"

class Animator;

/// Lets the finger push the tool forward along one segment. The tool's parent must be at the world's origin, unturned
/// and unscaled.
class ToolMovementInOneAxis : public ToolMovementBase {
 public:
  void Describe(Fields& fields) override;
  /// Also empties the posed object's chain.
  void Prepare(Eyelash& eyelash) override;
  void MoveManually(Vec3 position, float duration, bool changeCamera) override;
  void MoveManually(Vec3 position, Quat rotation, float duration, bool changeCamera) override;

  /// How far the tool has come, from 0 to 1, a little behind the tool itself.
  float CurrentRatio() const { return _currentRatio; }
  void SetCurrentRatio(float ratio);
  /// Puts the tool there at once.
  void ApplyRatio(float ratio);
  /// Makes the segment unfinished again.
  void Reset();
  bool IsToolComplete() const { return _currentRatio > 0.99f; }

  Vec3 LineVector() const { return applyEndPosition->Position() - applyStartPosition->Position(); }
  Vec3 LineDirection() const { return Normalized(LineVector()); }
  float LineDistance() const { return glm::length(LineVector()); }
  static Vec3 NearestPointOnLine(Vec3 linePnt, Vec3 lineDir, Vec3 pnt);
  Vec3 ClampPositionInLine(Vec3 pos) const;
  bool IsDeltaInSameDirectionWithLine() const;
  Quat GetRotationOnCurrentRatio() const;

  Ref<SceneObject> applyStartPosition;
  Ref<SceneObject> applyEndPosition;
  bool rotate = false;  ///< Turns `gfx` from the one end's rotation to the other's.
  Ref<ToolMovementAnimationByProgress> toolMovementAnimationByProgress;
  bool changeParentOnApply = true;  ///< The posed object does not ride on the tool while it applies.
  KZ_SpeedCalculator moverSpeed;
  bool isFinished = false;
  Signal<> ToolCompleted;  ///< Once for each segment.

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void SetTargetPositionOnTapHold() override;
  void Move(float deltaTime) override;
  void OnToolStartApply() override;
  void OnToolStoppedApply() override;
  void OnToolDeactivated() override;

  virtual void OnToolProgressUpdated() {}
  virtual void OnToolCompleted();

 private:
  /// The posed object, when it changes its parent.
  ToolMovementAnimationByProgress* Detachable() const {
    return changeParentOnApply ? toolMovementAnimationByProgress.Get() : nullptr;
  }

  float _currentRatio = 0;
};

/// Swings a tool's animation to and fro while the tool moves, and brings it back to the middle when it rests.
class ToolAnimationWithProgress : public Component {
 public:
  /// The parameter that must give the time, in seconds, of the animator's state.
  static constexpr const char* kTimeParameter = "time";
  static constexpr float kMiddle = 0.5f;

  void Describe(Fields& fields) override;

  float Ratio() const { return animationSpeed.CurrentValue(); }
  void SetRatio(float target) { animationSpeed.targetValue = Clamp01(target); }
  void CustomUpdate(float deltaTime);

  Ref<Animator> animation;
  Ref<ToolMovementBase> toolMover;
  float ratio = kMiddle;  ///< Where it stays when it does not `updateWithTool`.
  KZ_SpeedCalculator animationSpeed;
  float maxToolVelocity = 0.2f;  ///< How much movement turns the swing round.
  bool updateWithTool = true;
  float velocityMultiplier = 4;

 private:
  void OnCreate() override { animationSpeed.Init(kMiddle); }
  void OnEnable() override { StartRoutine(Swing()); }
  void OnUpdate() override;
  Routine Swing();

  float _sign = 1;
  float _velocityPowerCombined = 0;
};
