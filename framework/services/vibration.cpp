/*
 * Passes haptic requests on to `Haptics` and adds two timed forms: a repeating tap run by a
 * routine and a single delayed tap counted in `OnUpdate`. The saved choice is loaded at the start.
 * After a change to `isHapticsActive`, `Apply` must be called to bring it into effect and save it.
 */
#include "framework/services/vibration.h"

#include "framework/core/save_store.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

void VibrationPattern::Describe(Fields& fields) {
  fields.Require("Name", Name);
  fields.Require("RumbleWaveFormAsset", RumbleWaveFormAsset);
}

void Vibration::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("vibrationPatterns", vibrationPatterns);
}

void Vibration::UseThisInsteadOfAwake() {
  Haptics::enabled = isHapticsActive = KZ_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().hapticsOn;
}

void Vibration::TransientHaptics(float TransientIntensity, float TransientSharpness) {
  Haptics::PlayTransient(TransientIntensity, TransientSharpness);
}

void Vibration::PlayAdvancedPatterns(AdvancedPatterns index) {
  // Goes by position, not by `Name`: `HeartBeats` is 1 and plays the second entry.
  Haptics::Play(vibrationPatterns.at(static_cast<size_t>(index)).RumbleWaveFormAsset);
}

void Vibration::PlayContimuousHaptics() {
  Haptics::PlayContinuous(/*intensity=*/0.15f, /*sharpness=*/1, /*seconds=*/15);
}

void Vibration::PlayCyclicVibration(float time) {
  if (cycllicVib) return;
  Log::Info("Start haptic PlayCyclicVibration");
  cycllicVib = StartRoutine(TapEvery(time));
}

Routine Vibration::TapEvery(float time) {
  while (true) {
    Light();
    co_await Wait::Seconds(time);
  }
}

void Vibration::StopCyclicVibration() {
  if (!cycllicVib) return;
  Log::Info("Stop haptic PlayCyclicVibration");
  // Clears the id as well, or the next `PlayCyclicVibration` would take the cycle for running.
  StopRoutine(*std::exchange(cycllicVib, std::nullopt));
}

void Vibration::PlayByTime(float newTime) {
  // `counter` is kept: a request for 1 second, followed half a second later by one for 2, taps 2
  // seconds after the first.
  timer = newTime;
  setVibByTime = true;
}

void Vibration::OnUpdate() {
  if (!setVibByTime) return;
  counter += Clock::Delta();
  if (counter <= timer) return;
  counter = 0;
  setVibByTime = false;
  Light();
}

void Vibration::Apply() {
  Haptics::enabled = Instance().isHapticsActive;
  SaveHapticValues();
}

void Vibration::SaveHapticValues() {
  // Loads the whole record first, so that saving keeps the other settings.
  auto settings = KZ_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
  settings.hapticsOn = Instance().isHapticsActive;
  KZ_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(settings);
}
