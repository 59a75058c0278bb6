#pragma once

#include "framework/core/singleton.h"

/// The full-screen layer that covers changes of view.
class Fader : public KZ_Patterns_SingletonMono<Fader> {
 public:
  void Describe(Fields& fields) override;

  /// Plays the fade, and runs `action` when the screen is covered. The first three requests of a run, which belong to
  /// the loading screen, show nothing.
  void DoFade(Action action = nullptr);

  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;

 private:
  int fadeCounter = 0;
};
