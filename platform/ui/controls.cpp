/*
 * Turns pointer events into a button's click and sinking picture, and into a slider's value. The
 * button's look follows its state in `OnUpdate` and `Affect`; the slider's parts follow `value` in
 * `OnLateUpdate`, so a value set from code shows as well.
 */
#include "platform/ui/controls.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Fields& fields) {
  fields.Add("interactable", interactable);
  fields.Add("pressedScale", pressedScale);
  fields.Add("disabledTint", disabledTint);
}

// Sinks at once but rises over `kRiseSeconds`, on unscaled time so that a stopped clock does not
// hold it down.
void Button::OnUpdate() { sunk_ = pressed_ ? 1 : MoveTowards(sunk_, 0, Clock::UnscaledDelta() / kRiseSeconds); }

void Button::OnDisable() {
  pressed_ = false;
  sunk_ = 0;
}

void Button::Affect(CanvasStyle& style) const {
  if (!interactable) style.tint = style.tint * disabledTint;
  if (sunk_ == 0) return;
  const Vec3 centre = Owner().TransformPoint(Vec3(Owner().RequireComponent<RectTransform>().LocalRect().Center(), 0));
  // Scales about the rectangle's centre rather than the world's origin. Half risen, a
  // `pressedScale` of 0.92 gives 0.96.
  style.warp =
      glm::translate(glm::scale(glm::translate(style.warp, centre), Vec3(Lerp(1, pressedScale, sunk_))), -centre);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) Clicked.Emit();
}

void Slider::Describe(Fields& fields) {
  fields.Add("value", value);
  fields.Add("minValue", minValue);
  fields.Add("maxValue", maxValue);
  fields.Add("interactable", interactable);
  fields.Add("fill", fill);
  fields.Add("handle", handle);
}

void Slider::OnLateUpdate() {
  const float ratio = InverseLerp(minValue, maxValue, value);
  if (fill) fill->fillAmount = ratio;
  if (handle) handle->anchor.min.x = handle->anchor.max.x = ratio;
}

// Also runs on the press itself, so the value jumps to the finger before any movement.
void Slider::OnDrag(const PointerEvent& event) {
  const auto& rect = Owner().RequireComponent<RectTransform>();
  const std::optional<Vec2> point = rect.ScreenToLocal(event.position);
  if (!interactable || !point) return;
  value = Lerp(minValue, maxValue, InverseLerp(rect.LocalRect().min.x, rect.LocalRect().max.x, point->x));
}
