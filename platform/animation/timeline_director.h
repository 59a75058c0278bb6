#pragma once

#include "platform/animation/bound_clip.h"
#include "platform/scene/component.h"

/// Plays a clip, its timeline, on `target` and over what animators do there. Of two directors that drive one property,
/// the one started last wins. When a director stops, what it drove stays as it is.
class TimelineDirector : public Component {
 public:
  /// A second run of the timeline, mixed with the director's own for cross-fades.
  struct Clone {
    float time = 0;
    bool playing = false;
    float weight = 0;  ///< The director's own run has the rest.
  };

  void Describe(Fields& fields) override;

  /// Goes on from `time`. A timeline that does not loop stops at its end, unless it is held.
  void Play();
  void Pause() { playing_ = false; }
  /// Pauses and rewinds.
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Duration() const { return timeline ? timeline->length : 0; }
  /// Puts the pose of `time` on the objects now, unless the output has a weight.
  void Evaluate();

  std::shared_ptr<const AnimationClip> timeline;
  Ref<SceneObject> target;  ///< Its own object when unset.
  bool playOnEnable = false;
  bool hold = false;  ///< Goes on playing the last moment.
  float easeIn = 0;   ///< Seconds that `Play` takes to get from the pose it finds to the timeline's.
  bool unscaledTime = false;

  float time = 0;
  Clone clone;
  /// When set, the timeline is mixed by this weight over all other animation, and leaves no trace when it stops.
  std::optional<float> outputWeight;
  /// Given the name of each event of the timeline, once the frame's pose is on the objects.
  Signal<const std::string&> EventReached;

 private:
  friend void UpdateAnimations();

  void OnEnable() override;
  void OnDisable() override;

  /// The steps of a frame.
  void Advance();
  void Overlay();
  void Notify();

  const BoundClip& Bound();
  AnimatedPose Sample();

  std::optional<BoundClip> bound_;
  const AnimationClip* boundTimeline_ = nullptr;
  bool playing_ = false;
  AnimatedPose found_;
  float sincePlay_ = 0;
  std::vector<std::string> events_;
};
