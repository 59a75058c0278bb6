/*
 * Translates SDL events into calls on `Input`: pointer positions go from window to screen
 * coordinates, and key codes from SDL's to the game's own. Events of other kinds are dropped.
 */
#include "platform/app/window_input.h"

#include <map>

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace {

Vec2 ToScreen(uint32_t windowId, int x, int y) {
  // Stays at 1 when the window no longer exists, so that the division below is still defined.
  glm::ivec2 size(1);
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
  // The half aims at the middle of the pixel: x 199 in a window 400 wide gives 199.5 / 400, about
  // 0.499. Position and size are both in window units, so a high-density display needs no
  // correction.
  return Screen::FromWindow((Vec2(x, y) + 0.5f) / Vec2(size));
}

KeyCode ToKeyCode(SDL_Keycode key) {
  // Needs the letters and the digits of `KeyCode` to be in unbroken order: `SDLK_c` lies 2 after
  // `SDLK_a`, and so becomes `KeyCode::A` + 2.
  const auto after = [](KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); };
  if (key >= SDLK_a && key <= SDLK_z) return after(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return after(KeyCode::Digit0, key - SDLK_0);
  static const std::map<SDL_Keycode, KeyCode> kNamedKeys = {
      {SDLK_SPACE, KeyCode::Space},      {SDLK_RETURN, KeyCode::Return},       {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_TAB, KeyCode::Tab},          {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow}};
  const auto named = kNamedKeys.find(key);
  return named == kNamedKeys.end() ? KeyCode::None : named->second;
}

}  // namespace

// SDL reports the first finger on a touch screen as the left mouse button, and further fingers not at all.
void FeedWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::FeedPointerMove(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = ToScreen(event.button.windowID, event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? Input::FeedPointerDown(position) : Input::FeedPointerUp(position);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, and the repeats are passed on too.
      return Input::FeedKey(ToKeyCode(event.key.keysym.sym), event.key.state == SDL_PRESSED);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocusLost();
  }
}
