/*
 * Counts a step's time down and warns the player near the end. The bar lowers its value from 100
 * while unpaused, and once it has run out it asks the battle for the next step and emits RanOut.
 * The warning polls SecondsLeft at each update for its label, knocks and colours, and listens to
 * RanOut for the closing word and sound. The static pause flag, seconds and reset signal let other
 * code steer the bar without holding it.
 */
#include "game/battle/time_bar.h"

#include "framework/core/debug_log.h"
#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "framework/services/feedback_effects.h"
#include "game/battle/battle.h"
#include "platform/audio/audio_source.h"
#include "platform/base/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using TimeBar = MiniGameChooseBattleTimeBar;

constexpr float kEmpty = 1;
constexpr float kSecondsToNextStep = 1;
constexpr float kBeatsPerSecond = 2;
constexpr float kBeatGrowth = 0.22f;
/// How far toward the warning colour the backing goes at the height of a beat.
constexpr float kBackingBeat = 0.6f;

}  // namespace

void TimeBar::Describe(Fields& fields) { fields.Require("progress", progress); }

void TimeBar::OnCreate() {
  ResetProgressValue();
  progress->fillAmount = 1;
}

void TimeBar::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  OnResetProgressValue.Connect(this, &TimeBar::ResetProgressValue);
  _timeBarRanOut = false;
}

void TimeBar::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  OnResetProgressValue.Disconnect(this);
}

void TimeBar::OnUpdate() {
  if (isPaused) return;
  progress->fillAmount = progressValue / kFull;
  progressValue -= Clock::Delta() * CountingSpeed();
  // The exchange runs once the value is below the end: it yields false the first time, and true
  // from then until SubscribeEvents clears the flag. Resetting the value leaves the flag as it is.
  if (progressValue >= kEmpty || std::exchange(_timeBarRanOut, true)) return;
  if (const auto battle = MiniGameChooseBattleGameStateManager::ChooseBattleStateManagerInstance()) {
    battle->NextState(kSecondsToNextStep, kSecondsToNextStep);
  }
  DebugHelper::Log("red", "Time Bar Ran Out");
  RanOut.Emit();
}

std::optional<float> TimeBar::SecondsLeft() const {
  const float speed = CountingSpeed();
  // Also keeps a speed of 0 out of the division below.
  if (speed <= 0) return std::nullopt;
  return std::max(0.0f, (progressValue - kEmpty) / speed);
}

void TimeBarWarning::Describe(Fields& fields) {
  fields.Require("timeBar", timeBar);
  fields.Require("clock", clock);
  fields.Require("secondsLabel", secondsLabel);
  fields.Require("warningColor", warningColor);
  fields.Add("warningSeconds", warningSeconds);
  fields.Require("tick", tick);
  fields.Require("timeUp", timeUp);
  fields.Add("volume", volume);
  fields.Require("timeUpFeedbackId", timeUpFeedbackId);
}

void TimeBarWarning::OnCreate() {
  // Saved before the first tint, as OnUpdate returns to these colours outside the warning.
  calmFill = timeBar->progress->color;
  calmBacking = timeBar->Owner().RequireComponent<Image>().color;
  timeBar->RanOut.Connect(this, &TimeBarWarning::OnTimeUp);
}

void TimeBarWarning::OnUpdate() {
  const std::optional<float> secondsLeft = timeBar->SecondsLeft();
  secondsLabel->Owner().SetActive(secondsLeft.has_value());
  // Rounded up, so 2.4 seconds read as 3 and a warning of three seconds knocks at 3, 2 and 1.
  const int second = secondsLeft ? static_cast<int>(std::ceil(*secondsLeft)) : 0;
  if (secondsLeft) secondsLabel->text = std::to_string(second);

  const bool warns = secondsLeft && *secondsLeft < warningSeconds && !TimeBar::isPaused;
  if (warns && second > 0 && second != std::exchange(lastSecond_, second)) Play(tick);
  // A video may pause the warning, after which the same second does not knock again.
  if (!warns && !TimeBar::isPaused) lastSecond_ = 0;

  timeBar->progress->color = warns ? warningColor : calmFill;
  // The absolute sine peaks twice a second, where the clock reaches a scale of 1.22.
  const float beat = warns ? std::abs(std::sin(float(Clock::Now()) * glm::pi<float>() * kBeatsPerSecond)) : 0;
  clock->SetLocalScale(Vec3(1 + kBeatGrowth * beat));
  timeBar->Owner().RequireComponent<Image>().color = Lerp(calmBacking, warningColor, kBackingBeat * beat);
}

void TimeBarWarning::OnTimeUp() {
  Play(timeUp);
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback<KZ_FeedbackSystem_FeedBackTextWAnim>(timeUpFeedbackId,
                                                                                                  kTimeUpWord);
}

void TimeBarWarning::Play(const std::shared_ptr<const AudioClip>& sound) {
  AudioSource& source = Owner().GetOrAddComponent<AudioSource>();
  // Read at each play, so a changed mute setting holds from the next sound.
  source.mute = KZ_Audio_Manager::IsMute();
  source.volume = volume;
  source.PlayOneShot(sound);
}
