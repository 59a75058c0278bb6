#pragma once

// Companions that designers put on a tool or its parts, and that the tool knows nothing of.

#include "framework/core/speed_calculator.h"
#include "framework/services/audio.h"
#include "game/tools/tool.h"

class ParticleSystem;
class SkinnedMeshRenderer;
class ToolMovementBase;

struct ObjectData {
  void Describe(Fields& fields);

  Ref<SceneObject> targetObject;
  bool invert = false;              ///< Off while the tool works, and on otherwise.
  bool onStartedPreparing = false;  ///< From the touch on, rather than from the applying.
  float delay = 0;
  bool applyDelayOnStopped = false;  ///< Stays for the rest of the tool's apply time afterwards.
};

/// Switches objects on while the tool works.
class ToolObjectsEnablerOnApply : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;

  std::vector<ObjectData> objects;

 private:
  void OnToolStartedPreparingApply() override { Start(true); }
  void OnToolStartedApply() override { Start(false); }
  void OnToolStoppedApply() override;
  void OnToolStoppedPreparing() override;
  void Start(bool preparing);
  static void Switch(const ObjectData& data, bool working, float delay);
};

/// Slides its part toward the skin as the hold fills.
class ToolLocalPositionSetterOnApplyRatio : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;
  void SetPosition(float ratio) { Owner().SetLocalPosition(Lerp(startPosition, positionOnApply, ratio)); }

  Vec3 startPosition{0};
  Vec3 positionOnApply{0};
  KZ_SpeedCalculator speedCalculator;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnToolPreparingApply(float ratio) override { speedCalculator.targetValue = ratio; }
  void OnToolApplying() override { speedCalculator.targetValue = 1; }
  void OnToolStoppedApply() override { speedCalculator.targetValue = 0; }
  void OnToolStoppedPreparing() override { speedCalculator.targetValue = 0; }
};

/// Bends bristles to trail a move. `shapes` are those for right, left, up and down; `gain` is weight per metre a
/// second.
void BendBristles(SkinnedMeshRenderer& bristles, Vec3 velocity, float gain, std::array<int, 4> shapes = {0, 1, 2, 3});

/// Bends the bristles on its object with the tool's speed.
class ToolMovementBlendShapeSetterByVelocity : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;
  void SetBlendShapes();

  Ref<ToolMovementBase> toolMovementWithLimit;
  float blendShapePower = 10000;
  float blendShapeDelay = 0.5f;
  int rightIndex = 0, leftIndex = 1, upIndex = 2, downIndex = 3;

 private:
  void OnUpdate() override { SetBlendShapes(); }
};

/// Particles for as long as the finger is down.
class ToolParticle : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;
  ParticleSystem& CurrentParticle() const;

  Ref<ParticleSystem> regularLevelParticles;
  Ref<ParticleSystem> vipLevelParticles;

 private:
  void OnToolStartedPreparingApply() override;
  void OnToolStoppedPreparing() override;
  void OnToolStoppedApply() override { OnToolStoppedPreparing(); }
  void OnToolDeactivated() override { OnToolStoppedPreparing(); }
};

/// Keeps "play" of the animator on its object true while the tool applies.
class ToolBoolAnimatorApplier : public ToolEventsListener {
 private:
  void OnToolStartedApply() override;
  void OnToolStoppedApply() override;
};

/// A looping sound and light taps, while the held tool moves.
class ToolVibrationHaptic : public ToolEventsListener {
 public:
  void Describe(Fields& fields) override;

  bool IsToolMovingFastToPlaySound() const;
  void UpdateEffectStatus() { IsToolMovingFastToPlaySound() ? StartEffect() : StopEffects(); }
  void StartEffect();
  void StopEffects();

  Sound soundType = Sound::None;
  bool _hasSound = false;
  bool _hasHaptic = false;
  float duration = 0.4f;  ///< From tap to tap.
  float _requiredVelocityToPlaySound = 0.01f;

 private:
  void OnDisable() override;
  void OnToolPreparingApply(float) override { UpdateEffectStatus(); }
  void OnToolApplying() override { UpdateEffectStatus(); }
  void OnToolStoppedApply() override { StopEffects(); }
  void OnToolStoppedPreparing() override { StopEffects(); }
  void OnToolDeactivated() override { StopEffects(); }

  bool _isEffectsPlaying = false;
};
