#pragma once

#include "framework/events/event_listener.h"
#include "platform/ui/pointer.h"

class Button;
class RectTransform;
struct UIElementEventArgs;

/// What elements and their animated parts have in common. Tags name the object, so that all on one object share them.
class UIListener : public KZ_EventSystem_EventListener {
 public:
  RectTransform& GetRectTransform() const;
  std::string ShowAnimID() const { return std::to_string(Owner().InstanceId()) + "_Show"; }
  std::string HideAnimID() const { return std::to_string(Owner().InstanceId()) + "_Hide"; }
};

/// A piece of the interface that is shown and hidden by its id, through the animations on and below its object.
class KZ_UISystem_UIElement : public UIListener {
 public:
  void Describe(Fields& fields) override { fields.Add("id", id); }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  virtual std::string GetID() const { return id; }
  /// These two return the seconds until their animations end; 0, doing nothing, when there is nothing to change.
  virtual float Show();
  virtual float Hide();
  virtual void ShowImmediate();
  virtual void HideImmediate();
  virtual void OnRequestUIElement(const std::string& targetID, UIElementEventArgs& uiElementEventArgs);

  std::string id;  ///< Several elements may share one.
  /// Only the four operations above change it: an element that starts active counts as hidden until it is shown.
  bool showing = false;

 private:
  /// False when it is showing already.
  bool BeginShowing();
};

class KZ_UISystem_AnimatedUIElement : public KZ_UISystem_UIElement {};

/// An element with a `Button` on its object. Subclasses put their action in `OnClick`.
class KZ_UIComponents_UIButton : public KZ_UISystem_UIElement, public IPointerHandler {
 public:
  void Describe(Fields& fields) override;

  Button& GetButton() const;
  float Show() override;
  float Hide() override;
  void OnPointerClick(const PointerEvent& event) override;
  virtual void OnClick() {}

  /// Gives the id of any button that is clicked.
  static inline Signal<const std::string&> ButtonClicked;
  bool _dontUseSound = false;

 protected:
  void ButtonSound() const;
};
