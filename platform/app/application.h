#pragma once

#include <memory>
#include <string>

#include "platform/base/callback.h"
#include "platform/render/bitmap.h"
#include "platform/render/screen.h"

class AudioDevice;
class FrameBuffer;
class Window;

enum class Display {
  None,       ///< No graphics context: everything works but drawing.
  OffScreen,  ///< Draws, and shows nothing.
  Window,
};

struct ApplicationOptions {
  Display display = Display::None;
  glm::ivec2 size = Screen::kDefaultSize;
  std::string title;
};

/// The platform's life: set-up, the frame, and tear-down. There is one at a time.
class Application {
 public:
  /// Drawing changes nothing in the game, so a frame that nobody looks at can go without.
  enum class Drawing { Skip, Draw };

  /// Throws, with a sentence for the player, when the display that `options` ask for cannot be had.
  explicit Application(const ApplicationOptions& options = {});
  Application(const Application&) = delete;
  /// Gives the quit notice, then ends every scene.
  ~Application();

  /// Plays frames in real time, at `Clock::targetFrameRate`, until the window is closed.
  void Run();
  /// Plays one frame that comes `seconds` after the last.
  void Step(float seconds, Drawing drawing = Drawing::Skip);

  // These two need a display, on or off screen. To resize the latter, call `Screen::FitInto`.
  /// Draws the game as it stands into the window.
  void Draw();
  /// The game as it stands, multisampled.
  Bitmap Screenshot();

  /// The quit notice, given while all scenes are still whole.
  static inline Signal<> Quitting;
  /// From that notice on.
  static bool IsQuitting() { return isQuitting_; }

 private:
  void HandleEvents();
  void DrawInto(const FrameBuffer& frame);

  static inline bool isQuitting_ = false;

  std::unique_ptr<Window> window_;
  std::unique_ptr<AudioDevice> audio_;
  bool closed_ = false;
};
