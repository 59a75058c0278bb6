#pragma once

#include "platform/physics/collider.h"

/// An item that flies to its collector and is gone. It is collected once.
class KZ_BH_Collecting_Collectable : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The flight waits while `collector` is switched off or gone.
  virtual void Collect(SceneObject& collector, float speed);
  /// Ends the flight where it is, for good.
  void CancelCollect() { StopRoutine(pull_); }

  float nearDistance = 0.2f;
  Ref<SceneObject> target;
  float Speed = 0;
  bool CanBeCollected = true;

 protected:
  virtual void OnCollectStarted() {}
  virtual void OnCollectUpdate(Vec3 direction);
  virtual void OnCollected() { Owner().Destroy(); }

 private:
  Routine Pull();

  RoutineId pull_{};
};

/// Draws in the tagged items that its collider touches.
class KZ_BH_Collecting_Collector : public Component, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;
  virtual void Collect(KZ_BH_Collecting_Collectable& collectable) {
    collectable.Collect(tip ? *tip : Owner(), collectSpeed);
  }

  std::vector<std::string> targetTags;
  float collectSpeed = 1;
  Ref<SceneObject> tip;  ///< Where they fly to; its own object when unset.

 private:
  void OnTriggerEnter(Collider& other) override;
};
