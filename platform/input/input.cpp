/*
 * Collects raw input events and turns them into a steady state for each frame. Pointer events
 * queue in `waiting`, and key changes gather in `nextKeys`; BeginFrame moves them into the state
 * that the queries read.
 */
#include "platform/input/input.h"

#include <bitset>
#include <deque>

namespace {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind;
  Vec2 position{0};
};

struct Keys {
  std::bitset<kEnumLimit<KeyCode>> held;
  std::bitset<kEnumLimit<KeyCode>> wentDown;
};

std::deque<PointerEvent> waiting;
Vec2 pointerPosition{0};
bool held = false;
bool heldBefore = false;
bool cancelled = false;
Keys keys;
Keys nextKeys;

}  // namespace

Vec2 Input::PointerPosition() { return pointerPosition; }
bool Input::PointerWentDown() { return held && !heldBefore; }
bool Input::PointerHeld() { return held; }
bool Input::PointerWentUp() { return !held && heldBefore; }
bool Input::PointerWasCancelled() { return PointerWentUp() && cancelled; }

bool Input::KeyWentDown(KeyCode key) { return keys.wentDown[static_cast<size_t>(key)]; }
// A key pressed and released between two frames is no longer in `held`, but still counts as held
// for one frame.
bool Input::KeyHeld(KeyCode key) { return keys.held[static_cast<size_t>(key)] || KeyWentDown(key); }

void Input::FeedPointerDown(Vec2 position) { waiting.push_back({PointerEvent::Kind::Down, position}); }
void Input::FeedPointerMove(Vec2 position) { waiting.push_back({PointerEvent::Kind::Move, position}); }
void Input::FeedPointerUp(Vec2 position) { waiting.push_back({PointerEvent::Kind::Up, position}); }

void Input::FeedKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  const auto index = static_cast<size_t>(key);
  // Repeated downs of a held key are not new presses.
  if (down && !nextKeys.held[index]) nextKeys.wentDown.set(index);
  nextKeys.held[index] = down;
}

void Input::FeedFocusLost() {
  // The cancel joins the queue so that pointer events fed earlier still take effect first.
  waiting.push_back({PointerEvent::Kind::Cancel});
  nextKeys.held.reset();
}

void Input::BeginFrame() {
  keys = nextKeys;
  nextKeys.wentDown.reset();

  heldBefore = held;
  // The event that changes `held` is still removed before the loop stops. Down, Move, Up thus
  // gives a press in one frame, then the move and the release in the next.
  for (; !waiting.empty() && held == heldBefore; waiting.pop_front()) {
    const auto [kind, position] = waiting.front();
    cancelled = kind == PointerEvent::Kind::Cancel;
    // A cancel carries no position, so the last one stays.
    if (!cancelled) pointerPosition = position;
    if (kind != PointerEvent::Kind::Move) held = kind == PointerEvent::Kind::Down;
  }
}
