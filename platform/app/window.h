#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"

class FrameBuffer;
struct SDL_Window;

/// The portrait window and its graphics context, on a display or off screen.
class Window {
 public:
  /// `size` shrinks to fit the display. Throws, with a sentence for the player, when there is no way to draw.
  Window(const std::string& title, glm::ivec2 size, bool offScreen);
  Window(const Window&) = delete;
  ~Window();

  /// Lets `Screen` follow the window's size.
  void FitScreen() const;
  /// What to draw the next frame into. It has the screen's size.
  const FrameBuffer& Frame();
  /// Shows that frame, and returns when it is drawn.
  void Present();

 private:
  void Open(const std::string& title, glm::ivec2 size);
  void Close();

  bool offScreen_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<FrameBuffer> frame_;
};
