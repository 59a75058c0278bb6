#pragma once

#include "platform/tween/tween.h"

class SceneObject;

// Tweens of a scene object's place. The object is their target.

Tween TweenMove(SceneObject& object, Vec3 position, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec3 localPosition, float seconds);
/// Along one local axis (0 to 2), leaving the others to whoever else moves them.
Tween TweenLocalMoveAxis(SceneObject& object, int axis, float value, float seconds);
/// The shortest way round.
Tween TweenRotate(SceneObject& object, Quat rotation, float seconds);
Tween TweenLocalRotate(SceneObject& object, Quat localRotation, float seconds);
Tween TweenScale(SceneObject& object, Vec3 localScale, float seconds);
/// Moves to `position` in `jumps` arcs of `height`.
Tween TweenJump(SceneObject& object, Vec3 position, float height, int jumps, float seconds);

// These swing `vibrato` times a second (a half swing each) by up to `amount`, fade, and end where they began.

/// `elasticity` is how far, from 0 to 1, the swing goes to the other side.
Tween TweenPunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
/// In random directions.
Tween TweenShakePosition(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10);
/// `amount` is in degrees about each axis.
Tween TweenShakeRotation(SceneObject& object, Vec3 amount, float seconds, int vibrato = 10);
