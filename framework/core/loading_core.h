#pragma once

#include "framework/core/executors.h"

/// The logic of the loading-screen core: shows the screen, waits for the remote configuration, and asks for the level.
class KZ_LoadingScreen_FakeLoadingSceneInitializer : public KZ_Execute_TimeBasedExecutor {
 public:
  void Describe(Fields& fields) override;
  void Execute() override { StartRoutine(ChangeCoreRoutine()); }

  float duration = 0;  ///< The least time that the screen stays.

 private:
  Routine ChangeCoreRoutine();
  static void SetBanner();
};
