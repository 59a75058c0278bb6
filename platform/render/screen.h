#pragma once

#include "platform/base/math.h"

/// The part of the window that the game fills: from 9:16 to 9:21, with bars beside or above the rest.
/// Its pixels count from the lower left.
class Screen {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  static int Width() { return size_.x; }
  static int Height() { return size_.y; }
  static Vec2 Size() { return size_; }

  /// The screen pixel under a point of the window, which is given from (0, 0) at its top left to (1, 1).
  static Vec2 FromWindow(Vec2 ratio) { return Vec2(ratio.x, 1 - ratio.y) * Vec2(window_) - Vec2(Offset()); }
  /// Where the screen's lower left corner lies in the window, in pixels.
  static glm::ivec2 Offset() { return (window_ - size_) / 2; }

  /// Takes the largest allowed size within a window of that many pixels.
  static void FitInto(glm::ivec2 window);

 private:
  static inline glm::ivec2 window_ = kDefaultSize;
  static inline glm::ivec2 size_ = kDefaultSize;
};
