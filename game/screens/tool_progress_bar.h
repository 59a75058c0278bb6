#pragma once

#include "framework/ui/progress_bar.h"

/// How far the tool in hand has come. Tools fill it through progress-bar events for `kId`.
class ToolProgressBar : public KZ_UIComponents_ProgressBar {
 public:
  static constexpr const char* kId = "toolProgressBar";

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// What the bar shows, from 0 to 1.
  static inline float CurrentProgress = 0;
  /// Empties the bar at once, if it is enabled.
  static inline Signal<> ResetAction;

 private:
  void OnUpdate() override;
  void OnReset();
};
