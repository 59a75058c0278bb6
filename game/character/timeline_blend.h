#pragma once

#include <deque>
#include <optional>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

class TimelineDirector;

using Timeline = std::shared_ptr<const AnimationClip>;

/// Fades a director's timeline in over all other animation, out again before its end, and across to its own beginning.
class TimelineBlendDirector : public Component {
 public:
  enum class BlendType { None, In, Out, Seek };

  void Describe(Fields& fields) override;

  /// Puts the director's output behind a weight.
  void BuildOutput();
  /// Times are seconds into the timeline; a negative one means its start or its end. Refused during a blend.
  void Play(float blendInDuration, float blendOutDuration, float startTime, float endTime);
  /// Fades out from the present weight, which takes less time the lower that is. Refused while fading out or seeking.
  void Stop(float blendDuration);
  /// Refused during a blend.
  void Seek(float toTime, float blendDuration);
  /// Keeps the timeline's present moment, at its present weight, until the next `Play`, `Stop` or `Seek`: no blend-out
  /// comes while it is held.
  void Hold();

  TimelineDirector& Director() const;
  const std::string& Name() const;
  bool IsPlaying() const;
  BlendType CurrentBlend() const { return currentBlend_; }
  bool IsBlending() const { return currentBlend_ != BlendType::None; }
  bool IsBlendingIn() const { return currentBlend_ == BlendType::In; }
  bool IsBlendingOut() const { return currentBlend_ == BlendType::Out; }

  Ref<TimelineDirector> wrappedDirector;  ///< The one on its own object when unset.

 private:
  void OnUpdate() override;
  void OnDisable() override { currentBlend_ = BlendType::None; }
  /// Ends the blend that is running.
  void BeginBlend(BlendType type, Routine routine);
  Routine BlendIn(float duration, float startTime);
  Routine BlendOut(float duration);
  Routine CrossFade(float toTime, float duration);

  BlendType currentBlend_ = BlendType::None;
  float _outTime = -1;
  float _scheduledBlendOutDuration = 0;
  std::optional<float> heldTime_;
};

/// Queues blend directors, and plays one at a time.
class TimelineBlendMixer : public Component {
 public:
  static constexpr float kBlendSeconds = 0.5f;

  void Describe(Fields& fields) override;

  /// Replaces the queue. A timeline that is playing starts again.
  void Play(const Timeline& timeline, bool playImmediately = true, float transitionTime = kBlendSeconds);
  void Play(const std::vector<Timeline>& timelines, bool playImmediately = true, float transitionTime = kBlendSeconds);
  void StopAll();
  bool IsTimelinePlaying() const;
  /// Those of `Directors`, in order.
  std::vector<Timeline> AllTimelines() const;

  // The poses are fixed entries of `Directors`. One that the list lacks throws `std::out_of_range`.
  void Kiss() { PlayEntry(0); }
  void Sexy() { PlayEntry(1); }
  void Weird() { PlayEntry(2); }
  void BigSmile() { PlayEntry(3); }
  void Tiktoker() { PlayEntry(4); }
  void Cute() { PlayEntry(5); }
  void FakeSmile() { PlayEntry(6); }
  void IdleForPoseLevel() { PlayEntry(7); }

  std::vector<Ref<TimelineBlendDirector>> Directors;
  Ref<TimelineBlendDirector> Current;  ///< The one played last.
  bool _playAll = false;               ///< Queues every director once.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void PlayEntry(int index);

  std::deque<Ref<TimelineBlendDirector>> _queue;
  std::map<Timeline, Ref<TimelineBlendDirector>> _directorsByAsset;
};
