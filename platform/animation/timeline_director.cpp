/*
 * Plays a clip on an object tree as a component. Advance collects the events passed, moves the
 * time and drives the pose; with an output weight, Overlay mixes the pose in instead; Notify emits
 * the collected events at the end. Bound makes the binding on first use and again when the
 * timeline changes, and Sample blends in the clone and the pose found by Play.
 */
#include "platform/animation/timeline_director.h"

#include "platform/base/clock.h"

void TimelineDirector::Describe(Fields& fields) {
  fields.Add("timeline", timeline);
  fields.Add("target", target);
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("hold", hold);
  fields.Add("easeIn", easeIn);
  fields.Add("unscaledTime", unscaledTime);
}

void TimelineDirector::OnEnable() {
  RunningList<TimelineDirector>::Add(*this);
  if (playOnEnable) Play();
}

void TimelineDirector::OnDisable() {
  RunningList<TimelineDirector>::Remove(*this);
  Stop();
}

void TimelineDirector::Play() {
  if (!timeline) return;
  if (IsActiveAndEnabled()) {
    // Adding it anew moves it to the end of the list, behind directors started earlier.
    RunningList<TimelineDirector>::Remove(*this);
    RunningList<TimelineDirector>::Add(*this);
  }
  if (std::exchange(playing_, true)) return;
  sincePlay_ = 0;
  // Sampled only for its list of properties; the values are replaced at once.
  found_ = Bound().Sample(0);
  for (auto& [property, value] : found_.entries) value = property->Underlying();
}

void TimelineDirector::Stop() {
  playing_ = false;
  time = 0;
}

void TimelineDirector::Evaluate() {
  if (!timeline || outputWeight) return;
  for (const auto& [property, value] : Bound().Sample(time).entries) property->Set(value);
}

const BoundClip& TimelineDirector::Bound() {
  if (std::exchange(boundTimeline_, timeline.get()) != timeline.get()) {
    // These entries point to properties that the old binding may alone keep alive.
    found_ = {};
    bound_.emplace(timeline, target ? *target : Owner());
  }
  return *bound_;
}

AnimatedPose TimelineDirector::Sample() {
  AnimatedPose pose = Bound().Sample(time);
  const auto mixIn = [&](const AnimatedPose& other, float share) {
    for (size_t i = 0; i < other.entries.size(); ++i) {
      // Matching by index works because both poses come from the same binding.
      auto& [property, value] = pose.entries[i];
      value = property->Mix(value, other.entries[i].value, share);
    }
  };
  if (clone.weight > 0) mixIn(Bound().Sample(clone.time), Clamp01(clone.weight));
  // The test also rules out dividing by an easeIn of 0. Halfway through, the found pose has a
  // share of 0.5.
  if (sincePlay_ < easeIn) mixIn(found_, 1 - Eased(Ease::InOutSine, sincePlay_ / easeIn));
  return pose;
}

void TimelineDirector::Advance() {
  if (!playing_ || !timeline) return;
  const float seconds = unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
  events_ = timeline->EventsBetween(time, time + seconds);
  time += seconds;
  sincePlay_ += seconds;
  if (clone.playing) clone.time += seconds;
  if (!outputWeight) Sample().Drive();
  // Strictly later, because an event exactly at the end is passed only once the time goes beyond
  // it.
  if (!timeline->loop && !hold && time > Duration() && sincePlay_ >= easeIn) Stop();
}

void TimelineDirector::Overlay() {
  if (playing_ && timeline && outputWeight) Sample().Overlay(Clamp01(*outputWeight));
}

void TimelineDirector::Notify() {
  // Emptied here, since Advance leaves the list as it is while paused and the events would be
  // emitted again.
  for (const std::string& event : std::exchange(events_, {})) EventReached.Emit(event);
}
