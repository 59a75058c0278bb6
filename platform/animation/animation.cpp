/*
 * Runs the animation of a frame in steps, each finished for all running animators and directors
 * before the next, so that layers mix over complete base poses and listeners find every property
 * written.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"

void UpdateAnimations() {
  RunningList<Animator>::ForEach(std::mem_fn(&Animator::Advance));
  RunningList<TimelineDirector>::ForEach(std::mem_fn(&TimelineDirector::Advance));
  RunningList<Animator>::ForEach(std::mem_fn(&Animator::Overlay));
  RunningList<TimelineDirector>::ForEach(std::mem_fn(&TimelineDirector::Overlay));
  AnimatedProperty::WriteAll();
  RunningList<Animator>::ForEach(std::mem_fn(&Animator::Notify));
  RunningList<TimelineDirector>::ForEach(std::mem_fn(&TimelineDirector::Notify));
}
