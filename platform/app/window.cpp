/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and keeps the frame buffer that a picture is
 * drawn into before it is copied to the window. `Open` works in the order SDL needs: hints, video
 * subsystem, context attributes, window, context. `Close` undoes this, also after a failure
 * halfway. The size passes through `Screen`: `FitScreen` sets it from the window, `Frame` makes a
 * buffer to match, and `Present` shows that buffer.
 */
#include "platform/app/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "platform/render/frame_buffer.h"
#include "platform/render/gl.h"
#include "platform/render/screen.h"

namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr std::array kInvisibleDrivers{"offscreen", "dummy", "evdev"};
constexpr std::array kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader"};

// Numbers the contexts from 1, so that a new one differs from those before it; `Close` sets 0 for
// none.
int contextsMade = 0;

template <class Names>
bool MentionsAny(std::string_view text, const Names& names) {
  return std::ranges::any_of(names, [&](const char* name) { return text.find(name) != text.npos; });
}

/// With no display SDL falls back to a driver that shows nothing, which is of use only to someone who asked for it.
bool FellBackToInvisibleDriver() {
  // An empty hint counts as not asked. An off-screen window sets the hint itself in `Open`, so it
  // never counts as a fallback.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (!asked || !*asked) && MentionsAny(SDL_GetCurrentVideoDriver(), kInvisibleDrivers);
}

}  // namespace

glm::ivec2 Window::Fit(glm::ivec2 wanted, glm::ivec2 room) {
  // The smaller scale wins, and 1 keeps the size from growing: 900x1600 in a room of 1920x1000 has
  // scales of 2.13 and 0.625, which gives 562x1000. A room of zero or less, as when borders take
  // up everything, counts as one pixel.
  const Vec2 scale = Vec2(glm::max(room, 1)) / Vec2(wanted);
  return glm::max(glm::ivec2(Vec2(wanted) * std::min({1.0f, scale.x, scale.y})), 1);
}

Window::Window(const std::string& title, glm::ivec2 size, bool offScreen) : offScreen_(offScreen) {
  // The destructor does not run for an object whose constructor throws, so whatever `Open` had
  // made by then is released here.
  try {
    Open(title, size);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, glm::ivec2 size) {
  if (offScreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Off screen nobody may be reading events, and a signal must still end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen_ ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(
        fmt::format("The game cannot start, because there is no display to open its window on ({}).", SDL_GetError()));
  }
  if (FellBackToInvisibleDriver()) {
    throw std::runtime_error("The game cannot start, because there is no display to open its window on.");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window only receives a finished picture, so it asks for no depth buffer of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_Rect room;
  const bool fits = !offScreen_ && SDL_GetDisplayUsableBounds(0, &room) == 0;
  const glm::ivec2 wanted = size;
  // A first fit that leaves out the frame; `FitFrame` starts again from `wanted`, not from this
  // shrunken size.
  if (fits) size = Fit(wanted, {room.w, room.h});
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) {
    throw std::runtime_error(
        fmt::format("The game cannot start, because OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
  }
  if (fits) FitFrame(wanted, room.x, room.y, room.w, room.h);
  Graphics::context_ = ++contextsMade;
  Graphics::accelerated_ = !MentionsAny(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), kSoftwareRenderers);
  // With a software renderer the interval is 0, so that swapping does not also wait for the
  // display's refresh.
  SDL_GL_SetSwapInterval(Graphics::accelerated_);
  FitScreen();
}

void Window::FitFrame(glm::ivec2 wanted, int x, int y, int width, int height) {
  // The frame is known only once the window is shown, and with no window manager there is none.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const glm::ivec2 inside{width - left - right, height - top - bottom};
  const glm::ivec2 size = Fit(wanted, inside);
  // The minimum must not exceed the fitted size, or SDL would enlarge the window again on a small
  // display.
  SDL_SetWindowMinimumSize(window_, std::min(kSmallestWindow.x, size.x), std::min(kSmallestWindow.y, size.y));
  SDL_SetWindowSize(window_, size.x, size.y);
  // SDL places the inside of the window, not its frame, hence `left` and `top`. With x 0, left 8,
  // an inside 1904 wide and a size of 500, the window goes to 8 + 702 = 710.
  SDL_SetWindowPosition(window_, x + left + (inside.x - size.x) / 2, y + top + (inside.y - size.y) / 2);
}

void Window::Close() {
  // The frame buffer is let go while its context still exists, and the context before its window.
  frame_.reset();
  Graphics::context_ = 0;
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FitScreen() const {
  if (offScreen_) return;
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  Screen::FitInto(size);
}

const FrameBuffer& Window::Frame() {
  const glm::ivec2 size = Screen::Size();
  // A change of the screen's size replaces the buffer, so a reference from an earlier call must
  // not be kept.
  if (!frame_ || frame_->Size() != size) frame_ = std::make_unique<FrameBuffer>(size, Graphics::IsAccelerated());
  return *frame_;
}

void Window::Present() {
  if (offScreen_) return glFinish();
  // The whole window is cleared first, so that the margins around the picture are black. On a
  // display, `Frame` must have been called before, since it makes the buffer.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  frame_->CopyTo(0, Screen::Offset(), Screen::Offset() + frame_->Size());
  SDL_GL_SwapWindow(window_);
}
