#pragma once

#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "tests/support/test.h"

/// Presses at one screen pixel, moves to another over a few frames, and releases.
inline void DragPointer(Stage& stage, Vec2 from, Vec2 to) {
  constexpr int kFrames = 10;
  Input::FeedPointerDown(from);
  stage.Step();
  for (int frame = 1; frame <= kFrames; ++frame) {
    Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / kFrames));
    stage.Step();
  }
  Input::FeedPointerUp(to);
  stage.Step();
}

/// Takes two frames.
inline void TapPointer(Stage& stage, Vec2 pixel) {
  Input::FeedPointerDown(pixel);
  Input::FeedPointerUp(pixel);
  stage.Step(2);
}
