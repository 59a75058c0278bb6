#pragma once

// Components that switch objects on and off.

#include "framework/core/executors.h"
#include "framework/input/input_handler.h"

/// Switches its object off at a tap anywhere.
class KZ_Extras_DeactivateOnClick : public KZ_Input_InputHandler {
 private:
  void OnTap() override { Owner().SetActive(false); }
};

/// Leaves one of its objects on, drawn at random.
class KZ_Extras_EnableRandom : public KZ_Execute_TimeBasedExecutor {
 public:
  void Describe(Fields& fields) override;
  void Execute() override;

  std::vector<Ref<SceneObject>> gameObjects;
};

/// Switches another object on a little after this one, and off with it.
class KZ_Extras_ObjectEnabler : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> delayedObject;
  float delay = 0;  ///< Seconds.

 private:
  void OnEnable() override;
  void OnDisable() override;
};
