/*
 * Fades timelines by moving the output weight of their directors over several frames, and queues
 * them so that one follows another. The mixer looks up the blend director for a timeline and puts
 * it in the queue; its OnUpdate later calls Play on the front one. Each blend is a routine that
 * sets currentBlend_ back to None when it ends, and both the director's own refusals and the
 * mixer's queue depend on that value.
 */
#include "game/character/timeline_blend.h"

#include "platform/animation/timeline_director.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

void TimelineBlendDirector::Describe(Fields& fields) { fields.Add("wrappedDirector", wrappedDirector); }

TimelineDirector& TimelineBlendDirector::Director() const {
  return wrappedDirector ? *wrappedDirector : Owner().RequireComponent<TimelineDirector>();
}

const std::string& TimelineBlendDirector::Name() const { return Director().Owner().name; }

bool TimelineBlendDirector::IsPlaying() const { return Director().IsPlaying(); }

// Paused, a weighted timeline would leave no trace; so it plays on from the same moment in every frame.
void TimelineBlendDirector::Hold() { heldTime_ = Director().time; }

void TimelineBlendDirector::BuildOutput() {
  if (!Director().timeline) Log::Info("Original Director Output is invalid");
  // A weight that is already there is kept, so a fade-out that interrupts a fade-in goes on from
  // the present weight. BlendOut reads the weight without a check and needs it set here.
  if (!Director().outputWeight) Director().outputWeight = 0;
}

void TimelineBlendDirector::BeginBlend(BlendType type, Routine routine) {
  heldTime_.reset();
  StopAllRoutines();
  BuildOutput();
  // Set before the routine starts, because the routine itself puts None back at its end.
  currentBlend_ = type;
  StartRoutine(std::move(routine));
}

void TimelineBlendDirector::Play(float blendInDuration, float blendOutDuration, float startTime, float endTime) {
  if (IsBlending()) return;
  _scheduledBlendOutDuration = blendOutDuration;
  // The fade-out is timed to finish about when the timeline does, less one frame. With a 10 s
  // timeline, no end time, a 0.5 s fade and a frame of 0.02 s, it starts at 9.48.
  _outTime = (endTime < 0 ? Director().Duration() : endTime) - blendOutDuration - Clock::Delta();
  BeginBlend(BlendType::In, BlendIn(blendInDuration, startTime));
}

void TimelineBlendDirector::Stop(float blendDuration) {
  Log::Info("{}: Stop. CurrentBlend={}", Owner().name, EnumName(currentBlend_));
  // With no fade time the director pauses at once, even during a fade-out or seek that the check
  // below leaves running.
  if (blendDuration <= 0) Director().Pause();
  if (!IsBlending() || IsBlendingIn()) BeginBlend(BlendType::Out, BlendOut(blendDuration));
}

void TimelineBlendDirector::Seek(float toTime, float blendDuration) {
  if (!IsBlending()) BeginBlend(BlendType::Seek, CrossFade(toTime, blendDuration));
}

void TimelineBlendDirector::OnUpdate() {
  // Written before the check below, so that the check sees the held moment and not the one the
  // timeline has run on to.
  if (heldTime_) Director().time = *heldTime_;
  if (IsPlaying() && !IsBlending() && _outTime >= 0 && Director().time >= _outTime) {
    BeginBlend(BlendType::Out, BlendOut(_scheduledBlendOutDuration));
  }
}

Routine TimelineBlendDirector::BlendIn(float duration, float startTime) {
  Director().time = std::max(startTime, 0.0f);
  Director().Play();
  // A duration of 0 skips the loop, and with it the division, and goes straight to full weight.
  for (float t = 0; t < duration; t += Clock::Delta()) {
    Director().outputWeight = t / duration;
    co_await Wait::Frame();
  }
  Director().outputWeight = 1;
  currentBlend_ = BlendType::None;
}

Routine TimelineBlendDirector::BlendOut(float duration) {
  // Starts at the point of the fade that matches the present weight. At weight 0.4 and a duration
  // of 0.5, t starts at 0.3, the first weight written is 0.4 again, and 0.2 s remain.
  for (float t = duration - duration * *Director().outputWeight; t < duration; t += Clock::Delta()) {
    Director().outputWeight = 1 - t / duration;
    co_await Wait::Frame();
  }
  Director().outputWeight = 0;
  Director().Pause();
  currentBlend_ = BlendType::None;
}

Routine TimelineBlendDirector::CrossFade(float toTime, float duration) {
  // The clone takes over the old moment while the director jumps to the new one. The clone's
  // weight then falls from 1 to 0, and the director's own stays at 1.
  Director().clone = {.time = std::exchange(Director().time, toTime), .playing = true};
  Director().outputWeight = 1;
  Director().Play();
  for (float t = 0; t < duration; t += Clock::Delta()) {
    Director().clone.weight = 1 - t / duration;
    co_await Wait::Frame();
  }
  Director().clone = {};
  currentBlend_ = BlendType::None;
}

void TimelineBlendMixer::Describe(Fields& fields) {
  fields.Add("Directors", Directors);
  fields.Add("_playAll", _playAll);
}

void TimelineBlendMixer::OnStart() {
  for (const Ref<TimelineBlendDirector>& director : Directors) {
    if (!director) continue;
    const Timeline& timeline = director->Director().timeline;
    // Timelines are the keys by which Play finds a director, so two directors cannot share one.
    // Empty entries in the list are skipped.
    if (!timeline || !_directorsByAsset.emplace(timeline, director).second) {
      throw DataError(director->Path() + " needs a timeline of its own");
    }
  }
}

void TimelineBlendMixer::OnUpdate() {
  if (std::exchange(_playAll, false)) Play(AllTimelines(), false);
  // The next director may start as soon as the current one begins to fade out, so the two fades
  // overlap instead of leaving a gap.
  if (_queue.empty() || (Current && Current->IsPlaying() && !Current->IsBlendingOut())) return;
  // A director that is still fading out would refuse, and the pose be lost.
  if (_queue.front()->IsBlending()) return;
  Current = _queue.front();
  _queue.pop_front();
  Current->Play(kBlendSeconds, kBlendSeconds, -1, -1);
}

std::vector<Timeline> TimelineBlendMixer::AllTimelines() const {
  std::vector<Timeline> timelines;
  for (const Ref<TimelineBlendDirector>& director : Directors) {
    if (director) timelines.push_back(director->Director().timeline);
  }
  return timelines;
}

void TimelineBlendMixer::PlayEntry(int index) { Play(Directors.at(index)->Director().timeline); }

void TimelineBlendMixer::Play(const Timeline& timeline, bool playImmediately, float transitionTime) {
  if (!timeline) return Log::Info("Can't play a null timeline :)");
  if (!_directorsByAsset.contains(timeline))
    return Log::Info("Blend director not found for Timeline {}", timeline->Name());
  const Ref<TimelineBlendDirector> director = _directorsByAsset.at(timeline);
  _queue.clear();
  // A director that is already running is not queued, since it would have to end before it could
  // start again. It is faded across to its beginning instead.
  if (Current == director && director->IsPlaying() && !director->IsBlendingOut()) {
    Log::Info("Play called on already running timeline {}", director->Name());
    return director->Seek(0, transitionTime);
  }
  _queue.push_back(director);
  if (playImmediately && Current && Current->IsPlaying()) {
    Log::Info("Stopping '{}' for immediate playing of '{}'", Current->Name(), timeline->Name());
    // Once this fade-out has begun, OnUpdate no longer waits for the current director and can
    // start the queued one.
    Current->Stop(transitionTime);
  }
}

void TimelineBlendMixer::Play(const std::vector<Timeline>& timelines, bool playImmediately, float transitionTime) {
  _queue.clear();
  for (const Timeline& timeline : timelines) {
    // Timelines without a director are left out silently.
    if (_directorsByAsset.contains(timeline)) _queue.push_back(_directorsByAsset.at(timeline));
  }
  if (playImmediately && Current && !Current->IsBlendingOut()) Current->Stop(transitionTime);
}

void TimelineBlendMixer::StopAll() {
  _queue.clear();
  for (const Ref<TimelineBlendDirector>& director : Directors) {
    if (director) director->Stop(0);
  }
}

bool TimelineBlendMixer::IsTimelinePlaying() const {
  // A queued timeline counts as playing before its director has started, so callers that poll this
  // do not take the wait for idleness.
  return !_queue.empty() ||
         std::ranges::any_of(_directorsByAsset, [](auto& entry) { return entry.second->IsPlaying(); });
}
