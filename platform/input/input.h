#pragma once

#include "platform/base/math.h"
#include "platform/base/names.h"

// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow,
};
// clang-format on

/// The pointer and the keys as they are in this frame. The first finger and the mouse are one pointer.
///
/// A frame sees at most one press or release of the pointer, at the place where it happened; what came after it waits
/// for the next frame. So a tap shorter than a frame is a press in one frame and a release in the next.
class Input {
 public:
  /// Screen pixels from the lower left. It stays where it was when the finger lifts.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  /// True in the frame of the press too, and not in that of the release.
  static bool PointerHeld();
  static bool PointerWentUp();
  /// Whether this frame's release is the loss of focus, and not the player's doing.
  static bool PointerWasCancelled();

  static bool KeyWentDown(KeyCode key);
  static bool KeyHeld(KeyCode key);

  // Raw events, from the window or a test. They take effect from the next frame on.
  static void FeedPointerDown(Vec2 position);
  static void FeedPointerMove(Vec2 position);
  static void FeedPointerUp(Vec2 position);
  static void FeedKey(KeyCode key, bool down);
  /// Releases the pointer and all keys.
  static void FeedFocusLost();

  /// The first phase of a frame.
  static void BeginFrame();
};
