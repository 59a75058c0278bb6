#pragma once

// Ways for a scene to drive a mixer without code.

#include "game/character/timeline_blend.h"
#include "platform/animation/animator_graph.h"
#include "platform/ui/pointer.h"

/// Plays one of the mixer's timelines, but never the last of several, whenever it has been idle for a few seconds.
class PlayRandomTimeline : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("TimelineBlendMixer", TimelineBlendMixer); }

  Ref<::TimelineBlendMixer> TimelineBlendMixer;  ///< The one on its own object when unset.

 private:
  void OnStart() override;
  void OnUpdate() override;

  double _idleStartedTime = 0;
  int _idleDuration = 0;
  std::vector<::Timeline> _timelineAssets;
  bool _isIdle = false;
};

/// A button that asks for a timeline or, without one, for all of them in turn.
class ButtonClickedSource : public Component, public IPointerHandler {
 public:
  static inline Signal<const ::Timeline&> ButtonClickedEvent;

  void Describe(Fields& fields) override { fields.Add("Timeline", Timeline); }
  void OnClick() const { ButtonClickedEvent.Emit(Timeline); }

  ::Timeline Timeline;

 private:
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

class PlayTimelinesOnButtonClick : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("TimelineBlendMixer", TimelineBlendMixer); }

  Ref<::TimelineBlendMixer> TimelineBlendMixer;

 private:
  void OnEnable() override;
  void OnDisable() override { ButtonClickedSource::ButtonClickedEvent.Disconnect(this); }
};

/// Plays a timeline when an animator enters its state, and keeps the animator's "IsTimelinePlaying" true meanwhile.
class TimelineBlendStateBehavior : public StateBehaviour {
 public:
  static constexpr const char* kPlayingParameter = "IsTimelinePlaying";

  void Describe(Fields& fields) override { fields.Require("stateTimeline", stateTimeline); }
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator&) override { IsActive = false; }

  Timeline stateTimeline;
  Ref<TimelineBlendMixer> Timelines;  ///< Set by the component that owns the animator.
  bool IsActive = false;
};
