#pragma once

#include "platform/base/callback.h"

/// The platform's life: set-up, the frame, and tear-down. There is one at a time.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  /// Gives the quit notice, then ends every scene.
  ~Application();

  /// Plays one frame that comes `seconds` after the last.
  void Step(float seconds);

  /// The quit notice, given while all scenes are still whole.
  static inline Signal<> Quitting;
};
