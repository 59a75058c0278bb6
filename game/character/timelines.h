#pragma once

#include "platform/scene/component.h"

class TimelineBlendMixer;
class TimelineDirector;

/// Starts and stops the client's animations. Of two that run at once, the later wins where both drive something.
class CharacterTimelineController : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Walks in, then idles.
  void MoveIn();
  void MoveOutHappy() { MoveOut(*walkOutHappyTimeline); }
  void MoveOutSad() { MoveOut(*walkOutSadTimeline); }
  void Idle() { Begin(*idletimeline); }
  void IdlePose();
  void IdleForPoseLevel();
  void SetDefaultPose();
  void Win();
  void Lose() { Begin(*loseTimeLine); }

  void OpenEye() { MoveLids(*closeEyeTimeline, *openEyeTimeline); }
  /// Does nothing when closing her eyes is the last thing she did.
  void CloseEye();
  void StopIdleAndCloseEyes();
  void DisableTheAnimators();

  /// Poses 0 to 6 fade in over whatever else she does. The pose that was last asked for is not played again.
  void PlayPose(int pose);
  /// Keeps her in the pose as it is now, as a photo does, until `StopPose`.
  void HoldPose();
  void StopPose();
  /// "Idle", "Happy" or "Sad"; "Choose" changes nothing.
  void PlayChooseBattleAnim(const std::string& animKey);

  void StopAllButIdleBool();
  /// Forgets what is playing, and stops nothing.
  void StopAll();
  ::TimelineBlendMixer& TimelineBlendMixer() const;

  Ref<TimelineDirector> walkInTimeline, walkOutHappyTimeline, walkOutSadTimeline;
  Ref<TimelineDirector> winTimeLine, loseTimeLine;
  Ref<TimelineDirector> closeEyeTimeline, openEyeTimeline;
  Ref<TimelineDirector> defaultBlendShapesTimeline, idletimeline, defaultPose, idleToWin, idlePose;
  Ref<TimelineDirector> chooseBattleIdle, chooseBattleSad, chooseBattleHappy;

 private:
  /// Makes `director` the current one and plays it.
  void Begin(TimelineDirector& director);
  void MoveOut(TimelineDirector& walk);
  void MoveLids(TimelineDirector& ending, TimelineDirector& beginning);

  int _lastPose = 0;
  bool _poseStarted = false;
  Ref<TimelineDirector> _currentDirector;
  bool _isIdlePose = false;
};
