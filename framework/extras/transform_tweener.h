#pragma once

#include "framework/extras/motion.h"
#include "platform/scene/component.h"

/// Takes its object to a pose at an even pace. It stops one frame short, and a new tween replaces the running one.
class KZ_Movement_TransformTweener : public Component {
 public:
  /// Follows `target` as it moves, for as long as it exists.
  void MakeTween(const SceneObject& target, float tweenTime);
  void MakeTween(Vec3 position, Quat rotation, float tweenTime, Space space);
  void StopIfTweening() { StopRoutine(_currentRoutine); }

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void Begin(std::function<Pose()> goal, float tweenTime, Space space);
  Routine TweenToward(std::function<Pose()> goal, float tweenTime, Space space);

  RoutineId _currentRoutine{};
};
