#pragma once

#include "framework/core/singleton.h"
#include "platform/haptics/haptics.h"

enum class AdvancedPatterns { Dice, HeartBeats };

struct VibrationPattern {
  void Describe(Fields& fields);

  AdvancedPatterns Name = AdvancedPatterns::Dice;
  HapticPattern RumbleWaveFormAsset;
};

/// The game's haptics, and the player's saved choice whether to have them.
class Vibration : public KZ_Patterns_SingletonMono<Vibration> {
 public:
  void Describe(Fields& fields) override;

  void Selection() { Haptics::Play(HapticPreset::Selection); }
  void Success() { Haptics::Play(HapticPreset::Success); }
  void Warning() { Haptics::Play(HapticPreset::Warning); }
  void Failure() { Haptics::Play(HapticPreset::Failure); }
  void Rigid() { Haptics::Play(HapticPreset::Rigid); }
  void Soft() { Haptics::Play(HapticPreset::Soft); }
  void Light() { Haptics::Play(HapticPreset::Light); }
  void Medium() { Haptics::Play(HapticPreset::Medium); }
  void Heavy() { Haptics::Play(HapticPreset::Heavy); }
  void TransientHaptics(float TransientIntensity, float TransientSharpness);
  /// Throws `std::out_of_range` when `vibrationPatterns` is too short.
  void PlayAdvancedPatterns(AdvancedPatterns index);
  void PlayContimuousHaptics();
  void StopPlayContimuousHaptics() { Haptics::Stop(); }

  /// A light tap every `time` seconds. While one cycle runs, a request for another does nothing.
  void PlayCyclicVibration(float time);
  void StopCyclicVibration();
  /// One light tap after `newTime` seconds, counted from the first request that is still pending.
  void PlayByTime(float newTime);

  /// Saves `isHapticsActive` and puts it into effect.
  static void Apply();
  static void SaveHapticValues();

  std::vector<VibrationPattern> vibrationPatterns;  ///< In the order of `AdvancedPatterns`.
  bool isHapticsActive = true;

 private:
  void UseThisInsteadOfAwake() override;
  void OnUpdate() override;
  void OnDisable() override { cycllicVib.reset(); }
  Routine TapEvery(float time);

  std::optional<RoutineId> cycllicVib;
  float timer = 0.3f;
  float counter = 0;
  bool setVibByTime = false;
};
