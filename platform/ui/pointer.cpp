/*
 * Finds the object under the pointer and turns each frame's input into press, drag and click
 * calls. A hit test goes through the canvases from the front and down each tree; the nearest
 * handlers at or above the hit are then remembered in `press` until the release. A press starts
 * out as a possible click and may turn into a drag, which takes the click away. Other code can ask
 * whether the UI has the pointer, or where an object could be pressed.
 */
#include "platform/ui/pointer.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

/// In canvas units; more than a resting finger wobbles.
constexpr float kDragThreshold = 36;
constexpr float kLeastVisibleAlpha = 0.1f;

// One press from down to release. `pressed` and `draggable` may be different objects, such as a
// button and the scrolling row around it, and either may be empty.
struct Press {
  Ref<SceneObject> pressed;
  Ref<SceneObject> draggable;
  Vec2 start{0};
  Vec2 last{0};
  bool dragging = false;
} press;
// Whether the latest press hit anything, even something in a group that is not interactable.
bool pressWasStopped = false;

template <class Handler>
bool Has(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component);
  });
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && !Has<Handler>(*object)) object = object->Parent();
  return object;
}

template <class Handler>
void Tell(const Ref<SceneObject>& object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  // Chosen beforehand, so that all hear of a click even when the first closes the screen.
  std::vector<Component*> listeners = object->Components();
  std::erase_if(listeners, [](const Component* component) { return !component->IsActiveAndEnabled(); });
  for (Component* component : listeners) {
    if (auto* handler = dynamic_cast<Handler*>(component)) RunGuarded(component, [&] { (handler->*call)(event); });
  }
}

/// What the canvas groups on `object` and above it come to.
struct Grouping {
  // A null object leaves the defaults, so a press on nothing counts as interactable. Alphas
  // multiply: 0.5 within 0.1 gives 0.05.
  explicit Grouping(const SceneObject* object) {
    for (; object; object = object->Parent()) {
      const auto* group = object->GetComponent<CanvasGroup>();
      if (!group || !group->IsEnabled()) continue;
      alpha *= group->alpha;
      interactable &= group->interactable;
    }
  }

  float alpha = 1;
  bool interactable = true;
};

SceneObject* HitBelow(SceneObject& object, const CanvasView& view, Vec2 pixel) {
  const auto* group = object.GetComponent<CanvasGroup>();
  // Hides everything below from the pointer too, not just this object.
  if (group && group->IsEnabled() && !group->blocksPointer) return nullptr;
  const auto* rect = object.GetComponent<RectTransform>();
  const auto isInside = [&] {
    const std::optional<Vec2> point = view.PixelToPlane(object.WorldMatrix(), pixel);
    return rect && point && rect->LocalRect().Contains(*point);
  };
  // Only a mask confines its children; others can be hit where they stick out of their parent's
  // rectangle.
  if (!Has<Mask>(object) || isInside()) {
    // Later children are painted over earlier ones, and all of them over their parent, so the
    // search runs the other way. A child with its own active canvas is left to the loop over
    // canvases.
    for (SceneObject* child : object.Children() | std::views::reverse) {
      if (!child->IsActive() || Has<Canvas>(*child)) continue;
      if (SceneObject* hit = HitBelow(*child, view, pixel)) return hit;
    }
  }
  const auto* image = object.GetComponent<Image>();
  const bool stops = (image && image->IsEnabled() && image->blocksPointer) || Has<IPointerHandler>(object) ||
                     Has<IDragHandler>(object);
  return stops && isInside() ? &object : nullptr;
}

bool BecomesDrag(Vec2 position) {
  // The distance is in pixels, hence the scale: at 2, the finger must move 72 pixels.
  if (!press.draggable || glm::distance(position, press.start) < kDragThreshold * Canvas::ScreenScale()) return false;
  const auto* handler = press.draggable->GetComponent<IDragHandler>();
  return handler && handler->WantsDrag();
}

}  // namespace

SceneObject* UiPointer::HitTest(Vec2 pixel) {
  const std::vector<Canvas*> canvases = Canvas::BackToFront();
  for (Canvas* canvas : canvases | std::views::reverse) {
    const std::optional<CanvasView> view = canvas->View();
    if (SceneObject* hit = view ? HitBelow(canvas->Owner(), *view, pixel) : nullptr) return hit;
  }
  return nullptr;
}

bool UiPointer::IsOverUi() {
  // In the frame of a press the stored answer counts, since a handler may already have changed
  // what lies under the pointer. It is set by `Dispatch`, which must therefore have run first.
  return Input::PointerWentDown() ? pressWasStopped : HitTest(Input::PointerPosition()) != nullptr;
}

std::optional<Vec2> UiPointer::PressPoint(const SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  const auto* button = object.GetComponent<Button>();
  const Grouping grouping(&object);
  if (!rect || !grouping.interactable || grouping.alpha < kLeastVisibleAlpha) return std::nullopt;
  if (button && !button->interactable) return std::nullopt;

  const Rect screen{Vec2(0), Vec2(Screen::Size())};
  const Rect area = rect->ScreenRect();
  // The middle comes first, then points around it, in case something covers part of the object.
  // For an area of 200 by 100 at the origin the first tries are (100, 50), (50, 50) and (150, 50).
  for (const float y : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      const Vec2 pixel = area.At({x, y});
      SceneObject* hit = screen.Contains(pixel) ? HitTest(pixel) : nullptr;
      if (!hit) continue;
      // A handler must be the one that would receive the press; an object without one need only
      // have the hit within it.
      if (Has<IPointerHandler>(object) ? NearestWith<IPointerHandler>(hit) == &object : hit->IsWithin(object)) {
        return pixel;
      }
    }
  }
  return std::nullopt;
}

void UiPointer::Dispatch() {
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerWentDown()) {
    SceneObject* hit = HitTest(position);
    pressWasStopped = hit != nullptr;
    // The press is still stopped here, but nobody hears of it.
    if (!Grouping(hit).interactable) hit = nullptr;
    press = {NearestWith<IPointerHandler>(hit), NearestWith<IDragHandler>(hit), position, position};
    Tell(press.pressed, &IPointerHandler::OnPointerDown, {position});
    return;
  }
  if (!Input::PointerHeld() && !Input::PointerWentUp()) return;

  // `last` moves on before a drag begins as well, so the first drag event carries only this
  // frame's movement, not the whole way from the start.
  const PointerEvent event{position, position - std::exchange(press.last, position)};
  if (!press.dragging && BecomesDrag(position)) {
    press.dragging = true;
    // Emptying `pressed` lets the button go now and keeps the release from sending it a second up
    // or a click.
    Tell(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerUp, event);
  }
  if (press.dragging) Tell(press.draggable, &IDragHandler::OnDrag, event);
  if (!Input::PointerWentUp()) return;

  // Cleared before the handlers run, so that they find no press under way.
  const Press ended = std::exchange(press, {});
  if (ended.dragging) Tell(ended.draggable, &IDragHandler::OnEndDrag, event);
  Tell(ended.pressed, &IPointerHandler::OnPointerUp, event);
  // A click needs the release to be over the same handler as the press; a cancelled pointer gets
  // only the up.
  if (!Input::PointerWasCancelled() && NearestWith<IPointerHandler>(HitTest(position)) == ended.pressed.Get()) {
    Tell(ended.pressed, &IPointerHandler::OnPointerClick, event);
  }
}
