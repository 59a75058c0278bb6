#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

class Image;
class RectTransform;

/// Makes its rectangle something to press. It sinks under the finger, with all below it, in the picture only: its
/// object's scale stays free for tweens.
class Button : public CanvasItem, public IPointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// When off, the button still stops presses but does not answer them.
  bool interactable = true;
  float pressedScale = 0.92f;
  Color disabledTint = kWhite;  ///< Over the button and all below it while it is not interactable.
  Signal<> Clicked;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void Affect(CanvasStyle& style) const override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent&) override;

  bool pressed_ = false;
  float sunk_ = 0;  ///< 0 to 1.
};

/// A value along the width of its rectangle, shown by a filled image, a handle, or both.
class Slider : public Component, public IPointerHandler, public IDragHandler {
 public:
  void Describe(Fields& fields) override;

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Ref<Image> fill;
  Ref<RectTransform> handle;  ///< A child.

 private:
  void OnLateUpdate() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
};
