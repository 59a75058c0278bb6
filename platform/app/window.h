#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"

class FrameBuffer;
struct SDL_Window;

/// The portrait window and its graphics context, on a display or off screen.
class Window {
 public:
  /// `size` shrinks to fit, with its frame, inside what the display offers. Throws, with a sentence for the player,
  /// when there is no way to draw.
  Window(const std::string& title, glm::ivec2 size, bool offScreen);
  Window(const Window&) = delete;
  ~Window();

  /// Lets `Screen` follow the window's size.
  void FitScreen() const;
  /// What to draw the next frame into. It has the screen's size.
  const FrameBuffer& Frame();
  /// Shows that frame, and returns when it is drawn.
  void Present();

  /// The largest size of the shape of `wanted` that is no larger and fits in `room`; at least a pixel each way.
  static glm::ivec2 Fit(glm::ivec2 wanted, glm::ivec2 room);

 private:
  void Open(const std::string& title, glm::ivec2 size);
  /// Sizes and places the window so that it and the frame around it lie within that rectangle of the display.
  void FitFrame(glm::ivec2 wanted, int x, int y, int width, int height);
  void Close();

  bool offScreen_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<FrameBuffer> frame_;
};
