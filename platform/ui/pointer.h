#pragma once

#include <optional>

#include "platform/base/math.h"

class SceneObject;

/// Screen pixels.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
};

/// For a component on a rectangle, which then takes the presses on that rectangle and on what lies below it in the
/// hierarchy. All running handlers of the nearest such object hear of a press, in component order.
class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: released anywhere, turned into a drag, or cancelled.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows `OnPointerUp` when the pointer was released over the same object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPointerHandler() = default;
};

/// The same for presses that move. A press that has become a drag is no click.
class IDragHandler {
 public:
  /// Asked when the pointer has moved far enough to be dragging.
  virtual bool WantsDrag() const { return true; }
  /// In every frame of the drag.
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

/// Carries the pointer to the objects on canvases. What stops a press is a rectangle with a handler, or an image with
/// `blocksPointer`; everything else lets it through.
class UiPointer {
 public:
  /// The topmost object that stops a press at a screen pixel; null when the press reaches the world.
  static SceneObject* HitTest(Vec2 pixel);
  /// In the frame of a press this is as the player saw it, even if a handler has since removed what was pressed.
  static bool IsOverUi();
  /// The pixel nearest the middle of `object` at which a player can see and press it; none while it is off screen,
  /// hidden, covered or not interactable.
  static std::optional<Vec2> PressPoint(const SceneObject& object);

  /// The phase of a frame that calls the handlers.
  static void Dispatch();
};
