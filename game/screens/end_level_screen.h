#pragma once

#include "framework/ui/ui_manager.h"

/// The screen of a won level.
class EndLevelScreenController : public KZ_UISystem_UIScreen {
 public:
  static constexpr int kMostStars = 3;

  /// Turns a treatment's accuracy, from 0 to 100, into the stars that the next end screen shows.
  static void SetGameEndStarNumber(float accuracy);

  static inline int numberOfStars = kMostStars;
};

/// The camera that shows the finished client on the end screen.
class EndLevelRenderCamera : public KZ_Patterns_SingletonMono<EndLevelRenderCamera> {
 public:
  void Describe(Fields& fields) override;
  void SetActive(bool active);

  Ref<SceneObject> cameraObject;
};
