#pragma once

#include <cstdint>

/// The game's only source of time, in seconds. Scaled time follows `timeScale`; unscaled time does not.
class Clock {
 public:
  /// The scaled length of this frame, or of the step during a fixed update.
  static float Delta() { return inFixedStep_ ? fixedStep : delta_; }
  static float UnscaledDelta() { return unscaledDelta_; }
  static double Now() { return now_; }
  static double UnscaledNow() { return unscaledNow_; }
  static int64_t Frame() { return frame_; }

  static inline float timeScale = 1;
  static inline float fixedStep = 0.02f;
  /// A longer frame counts as this long, so that a stall does not make the game leap.
  static inline float maxStep = 1.0f / 3;
  static inline int targetFrameRate = 60;

  /// Begins a frame that comes `seconds` after the last.
  static void Advance(float seconds);
  /// True once for each fixed step that the frame owes; call until false.
  static bool NextFixedStep();

 private:
  static inline float delta_ = 0;
  static inline float unscaledDelta_ = 0;
  static inline double now_ = 0;
  static inline double unscaledNow_ = 0;
  static inline double owedToFixedSteps_ = 0;
  static inline int64_t frame_ = 0;
  static inline bool inFixedStep_ = false;
};
