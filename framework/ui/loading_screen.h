#pragma once

#include "framework/events/event_listener.h"

class Image;
class KZ_UISystem_UIScreen;

/// Switches the loading screen on when the loading core asks for it.
class KZ_UIComponents_LoadingScreenInitializer : public Component, public KZ_EventSystem_IEventSubscriber {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  virtual void OnInitializeLoadingScreen();

  Ref<KZ_UISystem_UIScreen> loadingScreen;
  Ref<Image> fill;

 private:
  void OnStart() override { SubscribeEvents(); }
  void OnDestroy() override { UnsubscribeEvents(); }
};

/// Also fills the bar, in a fixed time.
class KZ_UIComponents_FakeLoadingScreenInitializer : public KZ_UIComponents_LoadingScreenInitializer {
 public:
  void OnInitializeLoadingScreen() override;
};
