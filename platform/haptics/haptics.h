#pragma once

#include <vector>

#include "platform/base/callback.h"
#include "platform/data/fields.h"

enum class HapticPreset { Selection, Success, Warning, Failure, Rigid, Soft, Light, Medium, Heavy };

/// One stretch of a vibration. Strengths run from 0 to 1.
struct HapticStep {
  void Describe(Fields& fields);
  bool operator==(const HapticStep&) const = default;

  float seconds = 0;
  float low = 0;   ///< The heavy, slow motor.
  float high = 0;  ///< The light, fast one.
};

using HapticPattern = std::vector<HapticStep>;

/// Vibration: the rumble of a game controller where one is plugged in, and otherwise nothing.
/// A new request ends the one before it.
class Haptics {
 public:
  /// While this is off, requests are dropped.
  static inline bool enabled = true;
  /// Raised for each request that is not dropped; an empty pattern is a stop.
  static inline Signal<const HapticPattern&> Requested;

  static HapticPattern PatternOf(HapticPreset preset);
  static void Play(HapticPreset preset) { Play(PatternOf(preset)); }
  static void Play(HapticPattern pattern);
  /// `sharpness` moves the `intensity` from the slow motor to the fast one.
  static void PlayTransient(float intensity, float sharpness);
  static void PlayContinuous(float intensity, float sharpness, float seconds);
  static void Stop() { Play(HapticPattern()); }

  // For the application.
  static void ConnectController(int deviceIndex);
  static void Update();
};
