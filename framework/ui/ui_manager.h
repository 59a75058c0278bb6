#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"
#include "framework/events/vocabulary.h"

class KZ_UISystem_UIElement;
class KZ_UISystem_UIManager;

/// Switches its object on while its code is the manager's current one.
class KZ_UISystem_UIScreen : public Listening<Component> {
 public:
  void Describe(Fields& fields) override { fields.Add("screenCode", screenCode); }

  void ConnectTo(KZ_UISystem_UIManager& manager);
  void OnScreenOpened(ScreenCode code);
  void OnScreenClosed(ScreenCode code);

  ScreenCode screenCode = ScreenCode::Generic;

 protected:
  /// Runs each time the screen has opened.
  virtual void OnScreenSet() {}
};

/// Opens screens by code and finds elements by id, among those that lay below it when it was created.
/// A code or id that nothing bears is an error in the log, and gives null or nothing.
class KZ_UISystem_UIManager : public KZ_Patterns_SingletonMono<KZ_UISystem_UIManager> {
 public:
  using UIAction = Signal<ScreenCode>;

  void Describe(Fields& fields) override;

  ScreenCode CurrentScreen() const { return currentScreen_; }
  /// Closes the current screen and opens `screen`, even when the two are the same.
  void SetScreen(ScreenCode screen);
  KZ_UISystem_UIScreen* GetScreen(ScreenCode screen) const;

  KZ_UISystem_UIElement* GetUIElement(const std::string& id) const;
  std::vector<KZ_UISystem_UIElement*> GetUIElements(const std::string& id) const;
  void ShowUIElement(const std::string& id);
  void HideUIElement(const std::string& id);
  /// Switches the first such element's object, without animations and without changing `showing`.
  void SetActiveUIElement(const std::string& id, bool isActive);

  std::vector<Ref<KZ_UISystem_UIScreen>> uiScreens;
  std::vector<Ref<KZ_UISystem_UIElement>> uiElements;
  ScreenCode startScreen = ScreenCode::Start;
  UIAction ScreenOpened;
  UIAction ScreenClosed;

 private:
  void UseThisInsteadOfAwake() override;
  void OnEnable() override { SubscribeGameEvents(); }
  void OnStart() override { SetScreen(startScreen); }
  void OnDisable() override;
  void SubscribeGameEvents();

  ScreenCode currentScreen_ = ScreenCode::None;
};
