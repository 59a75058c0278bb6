/*
 * Turns the raw pointer into a drag distance or a joystick value, once per UpdateSystem call. Both
 * readers compare this call's press state with the last one's to tell a fresh press from a held
 * one. The example component drives a joystick and prints it.
 */
#include "framework/input/calculators.h"

#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void KZ_Input_DragCalculator::UpdateSystem() {
  const bool wasPressing = std::exchange(isPressing, Input::PointerHeld());
  const Vec2 position = isPressing ? Input::PointerPosition() : Vec2(0);
  // The first frame of a press gives no movement. Without the test, a finger landing at (500, 300)
  // would count as a drag of that length from the (0, 0) stored at release.
  deltaMovePosition = wasPressing && isPressing ? position - previousTouchPosition : Vec2(0);
  previousTouchPosition = position;
}

void KZ_Input_DynamicJoystickCalculator::Describe(Fields& fields) {
  fields.Add("joystickRadius", joystickRadius);
  fields.Add("joystickCenter", joystickCenter);
  fields.Add("joystickHandler", joystickHandler);
}

void KZ_Input_DynamicJoystickCalculator::UpdateSystem() {
  const bool wasPressing = std::exchange(isPressing, Input::PointerHeld());
  touchPosition = isPressing ? Input::PointerPosition() : Vec2(0);
  // The centre is fixed at the first pressed frame and stays there until release.
  if (!isPressing || !wasPressing) touchDownPosition = touchPosition;
  const Vec2 way = touchPosition - touchDownPosition;
  // The direction is scaled by each axis's own distance, capped at the radius. With a radius of
  // 300, a way of (150, 0) gives (0.5, 0), and (300, 400) gives (0.6, 0.8). The radius must not be
  // 0.
  joyStick = Vec2(Normalized(Vec3(way, 0))) * glm::min(glm::abs(way), joystickRadius) / joystickRadius;

  const auto show = [this](const Ref<RectTransform>& part, Vec2 pixel) {
    if (!part) return;
    if (!isAnchorsSet) part->anchor = {Vec2(0), Vec2(0)};
    part->Owner().SetActive(isPressing);
    part->LayOut();
    if (isPressing) part->Owner().SetPosition(Vec3(pixel, 0));
  };
  show(joystickCenter, touchDownPosition);
  show(joystickHandler, touchDownPosition + joyStick * joystickRadius);
  // Set after both parts are shown; set inside the lambda, it would leave the handler's anchors
  // untouched.
  isAnchorsSet = true;
}

void Example_JoystickScript::Describe(Fields& fields) {
  fields.Add("joystickClass", joystickClass);
  fields.Require("joystickValueText", joystickValueText);
}

void Example_JoystickScript::OnUpdate() {
  joystickClass.UpdateSystem();
  // The empty string padded to 8 puts eight spaces between the values.
  joystickValueText->text = fmt::format("{}{:8}{}", joystickClass.joyStick.x, "", joystickClass.joyStick.y);
}
