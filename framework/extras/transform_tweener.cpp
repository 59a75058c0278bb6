/*
 * Moves an object to a pose over a given time in a routine that runs once a frame. Both MakeTween
 * forms wrap their goal in a function and pass it to Begin, so one loop serves fixed and moving
 * goals.
 */
#include "framework/extras/transform_tweener.h"

#include "platform/base/clock.h"

namespace {
using Tweener = KZ_Movement_TransformTweener;
}

void Tweener::MakeTween(const SceneObject& target, float tweenTime) {
  // Remembers the last pose seen, so a tween whose target is destroyed midway still heads for that
  // place.
  const auto goal = [target = Ref(target), seen = Pose()]() mutable {
    if (target) seen = {target->Position(), target->Rotation()};
    return seen;
  };
  Begin(goal, tweenTime, Space::World);
}

void Tweener::MakeTween(Vec3 position, Quat rotation, float tweenTime, Space space) {
  Begin([=] { return Pose{position, rotation}; }, tweenTime, space);
}

void Tweener::Begin(std::function<Pose()> goal, float tweenTime, Space space) {
  // Must come before the new routine's id overwrites the old one, which could then no longer be
  // stopped.
  StopIfTweening();
  _currentRoutine = StartRoutine(TweenToward(std::move(goal), tweenTime, space));
}

// The goal is taken by value because the routine outlives the call that starts it.
Routine Tweener::TweenToward(std::function<Pose()> goal, float tweenTime, Space space) {
  SceneObject& object = Owner();
  const bool local = space == Space::Local;
  const Pose start =
      local ? Pose{object.LocalPosition(), object.LocalRotation()} : Pose{object.Position(), object.Rotation()};
  // With a time of 1 s and frames of 0.25 s the shares are 0, 0.25, 0.5 and 0.75. A time of 0
  // skips the loop and with it the division.
  for (float passed = 0; passed < tweenTime; passed += Clock::Delta()) {
    const Pose end = goal();
    const Vec3 position = Lerp(start.position, end.position, passed / tweenTime);
    const Quat rotation = BlendRotations(start.rotation, end.rotation, passed / tweenTime);
    local ? object.SetLocalPosition(position) : object.SetPosition(position);
    local ? object.SetLocalRotation(rotation) : object.SetRotation(rotation);
    co_await Wait::Frame();
  }
}
