/*
 * Plays vibration patterns on one SDL controller, a step at a time. Play replaces the queued steps
 * and starts the first at once; Update, called regularly, starts each later step when the one
 * before has run its time. Without a controller the queue still advances, and Rumble does nothing.
 */
#include "platform/haptics/haptics.h"

#include <SDL.h>

#include "platform/base/clock.h"

namespace {

constexpr float kTapSeconds = 0.03f;

SDL_GameController* controller = nullptr;
HapticPattern stepsToCome;
double nextStepAt = 0;

void Rumble(const HapticStep& step) {
  // A ratio of 0.5 gives 32767 of 65535. SDL takes the duration in milliseconds, so 0.5 seconds is
  // passed as 500.
  const auto strength = [](float ratio) { return static_cast<Uint16>(Clamp01(ratio) * UINT16_MAX); };
  if (controller) SDL_GameControllerRumble(controller, strength(step.low), strength(step.high), step.seconds * 1000);
}

}  // namespace

void HapticStep::Describe(Fields& fields) {
  fields.Require("seconds", seconds);
  fields.Add("low", low);
  fields.Add("high", high);
}

HapticPattern Haptics::PatternOf(HapticPreset preset) {
  constexpr HapticStep kRest{0.06f, 0, 0};
  constexpr HapticStep kLight{0.03f, 0.1f, 0.25f};
  constexpr HapticStep kMedium{0.05f, 0.4f, 0.4f};
  constexpr HapticStep kHeavy{0.08f, 0.9f, 0.6f};
  // A rest is a step of zero strength. Success thus lasts 0.03 + 0.06 + 0.08 = 0.17 seconds.
  static const std::map<HapticPreset, HapticPattern> kPatterns = {
      {HapticPreset::Selection, {{0.02f, 0, 0.3f}}},
      {HapticPreset::Success, {kLight, kRest, kHeavy}},
      {HapticPreset::Warning, {kHeavy, kRest, kMedium}},
      {HapticPreset::Failure, {kMedium, kRest, kMedium, kRest, kHeavy}},
      {HapticPreset::Rigid, {{0.02f, 0.2f, 1}}},
      {HapticPreset::Soft, {{0.08f, 0.25f, 0}}},
      {HapticPreset::Light, {kLight}},
      {HapticPreset::Medium, {kMedium}},
      {HapticPreset::Heavy, {kHeavy}},
  };
  return kPatterns.at(preset);
}

void Haptics::Play(HapticPattern pattern) {
  // An empty pattern passes even while disabled, so that Stop can still end a running vibration.
  if (!enabled && !pattern.empty()) return;
  Requested.Emit(pattern);
  stepsToCome = std::move(pattern);
  nextStepAt = Clock::UnscaledNow();
  if (stepsToCome.empty()) Rumble({});
  Update();
}

void Haptics::PlayTransient(float intensity, float sharpness) { PlayContinuous(intensity, sharpness, kTapSeconds); }

void Haptics::PlayContinuous(float intensity, float sharpness, float seconds) {
  // Intensity 0.8 with sharpness 0.25 gives low 0.6 and high 0.2.
  Play(HapticPattern{{seconds, intensity * (1 - sharpness), intensity * sharpness}});
}

void Haptics::ConnectController(int deviceIndex) {
  if (controller) SDL_GameControllerClose(controller);
  controller = SDL_GameControllerOpen(deviceIndex);
}

void Haptics::Update() {
  if (stepsToCome.empty() || Clock::UnscaledNow() < nextStepAt) return;
  Rumble(stepsToCome.front());
  // Time counts from the actual start, so a late update delays the following steps instead of
  // skipping them.
  nextStepAt = Clock::UnscaledNow() + stepsToCome.front().seconds;
  stepsToCome.erase(stepsToCome.begin());
}
