/*
 * Drives a timeline mixer from three sources: a random pause, button clicks and an animator's
 * states. The random player and the animator state both poll IsTimelinePlaying to learn when the
 * mixer has finished.
 */
#include "game/character/timeline_players.h"

#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"

void PlayRandomTimeline::OnStart() {
  if (!TimelineBlendMixer) TimelineBlendMixer = Owner().GetComponent<::TimelineBlendMixer>();
  if (TimelineBlendMixer) _timelineAssets = TimelineBlendMixer->AllTimelines();
}

void PlayRandomTimeline::OnUpdate() {
  constexpr int kShortestPause = 1;
  constexpr int kLongestPause = 3;
  if (_timelineAssets.empty() || !TimelineBlendMixer || TimelineBlendMixer->IsTimelinePlaying()) {
    // Anything that plays clears the flag, so the next idle spell draws a new pause and counts it
    // from its own start.
    _isIdle = false;
  } else if (!std::exchange(_isIdle, true)) {
    _idleStartedTime = Clock::UnscaledNow();
    _idleDuration = Random::Range(kShortestPause, kLongestPause + 1);
  } else if (Clock::UnscaledNow() - _idleStartedTime > _idleDuration) {
    TimelineBlendMixer->Play(_timelineAssets[Random::Range(0, static_cast<int>(_timelineAssets.size()) - 1)]);
  }
}

void PlayTimelinesOnButtonClick::OnEnable() {
  // The event is static and shared by all buttons, so every enabled listener hears every click.
  ButtonClickedSource::ButtonClickedEvent.Connect(this, [this](const Timeline& timeline) {
    if (!TimelineBlendMixer) return;
    timeline ? TimelineBlendMixer->Play(timeline) : TimelineBlendMixer->Play(TimelineBlendMixer->AllTimelines());
  });
}

void TimelineBlendStateBehavior::OnStateEnter(Animator& animator) {
  // Queued before the parameter is set, so that a known timeline already counts as playing when
  // OnStateUpdate first asks.
  Timelines->Play(stateTimeline);
  animator.SetBool(kPlayingParameter, true);
  IsActive = true;
}

void TimelineBlendStateBehavior::OnStateUpdate(Animator& animator) {
  if (IsActive && !Timelines->IsTimelinePlaying()) animator.SetBool(kPlayingParameter, false);
}
