#pragma once

// The buttons that lead into the store and out of it.

#include "framework/ui/element.h"

class Animator;

/// Draws attention to itself when the player can afford something.
class StoreOpener : public KZ_UIComponents_UIButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;
  static bool checkIfWeCanBuySomethingFromTheStore();

  Ref<Animator> animator;  ///< Disabled in the scene. When unset it becomes the object's own, and is left alone.

 private:
  void OnStart() override;
};

class StoreCloser : public KZ_UIComponents_UIButton {
 public:
  void OnClick() override;
};

/// Makes the component class `Base` leave the store when it is in, and enter it otherwise, however it came in or went
/// out last; and swap two groups of objects meanwhile.
template <class Base>
class StoreToggle : public Base {
 public:
  void Describe(Fields& fields) override;
  void OpenStore();
  void CloseStore();
  void SetStoreActive(bool isActive) { ShowGroups(!isActive, isActive); }

  std::vector<Ref<SceneObject>> itemsToClose;  ///< Seen outside the store.
  std::vector<Ref<SceneObject>> itemsToOpen;   ///< Seen inside.

 protected:
  void Toggle();
  virtual void ShowGroups(bool outside, bool inside);

 private:
  Routine ChangeStoreUIRoutine(bool isActive, float transitionDuration);
};

class OpenCloseStoreButton : public StoreToggle<KZ_UIComponents_UIButton> {
 public:
  void OnClick() override { Toggle(); }
};

/// The same with a button for each way.
class StoreOpenCloseController : public StoreToggle<KZ_EventSystem_EventListener> {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void OnClick() { Toggle(); }

  Ref<Button> openButton;
  Ref<Button> closeButton;

 private:
  void ShowGroups(bool outside, bool inside) override;
};
