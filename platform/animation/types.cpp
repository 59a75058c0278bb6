/*
 * Registers the animation types with Types, which BindComponent asks for component names.
 */
#include "platform/animation/types.h"

#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/data/types.h"

void RegisterAnimationTypes() { Types::Register<AnimationClip, Animator, AnimatorGraph, TimelineDirector>(); }
