#pragma once

#include "framework/core/singleton.h"
#include "platform/scene/layer_mask.h"
#include "platform/tween/tween.h"

class ParticleSystem;

/// Lets the particle system on its object emit only while a tagged collider is near.
class KZ_Effects_ParticleFilterer : public Component {
 public:
  void Describe(Fields& fields) override;

  LayerMask layerMask;
  std::vector<std::string> tagValuesToCheck;
  float radius = 0.2f;
  Ref<SceneObject> checkTransform;  ///< Its own object when unset.

 private:
  void OnUpdate() override;
};

class KZ_Effects_WinConfettiPlayer : public KZ_Patterns_SingletonMono<KZ_Effects_WinConfettiPlayer> {
 public:
  void Describe(Fields& fields) override;
  void Play() const;

  std::vector<Ref<ParticleSystem>> particles;
};

/// Shakes its object for as long as it is enabled, and leaves it where it happens to be.
class KZ_Extras_ObjectVibrator : public Component {
 public:
  void Describe(Fields& fields) override;

  float strength = 0;
  float frequency = 1;  ///< Shakes a second, each of which fades out.

 private:
  void OnEnable() override { StartRoutine(Vibrate()); }
  void OnDisable() override { _tweener.Kill(); }
  Routine Vibrate();

  Tween _tweener;
};
