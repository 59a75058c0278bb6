#pragma once

// Plain readers of the pointer. Their owner calls `UpdateSystem` once a frame. Lengths are screen pixels.

#include "platform/scene/component.h"

class RectTransform;
class Text;

struct KZ_Input_DragCalculator {
  void UpdateSystem();

  bool isPressing = false;
  Vec2 previousTouchPosition{0};
  Vec2 deltaMovePosition{0};
};

/// A joystick that appears wherever the finger comes down.
struct KZ_Input_DynamicJoystickCalculator {
  void Describe(Fields& fields);
  void UpdateSystem();

  bool isPressing = false;
  Vec2 joyStick{0};  ///< Each axis from -1 to 1.
  Vec2 touchDownPosition{0};
  Vec2 touchPosition{0};
  float joystickRadius = 300;
  Ref<RectTransform> joystickCenter;   ///< Optional.
  Ref<RectTransform> joystickHandler;  ///< Optional.
  bool isAnchorsSet = false;
};

/// Prints a joystick's two values.
class Example_JoystickScript : public Component {
 public:
  void Describe(Fields& fields) override;

  KZ_Input_DynamicJoystickCalculator joystickClass;
  Ref<Text> joystickValueText;

 private:
  void OnUpdate() override;
};
