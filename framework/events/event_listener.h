#pragma once

#include "platform/scene/component.h"

class KZ_EventSystem_IEventSubscriber {
 public:
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;

 protected:
  ~KZ_EventSystem_IEventSubscriber() = default;
};

/// Makes the component class `Base` a subscriber for as long as it runs.
template <class Base>
class Listening : public Base, public KZ_EventSystem_IEventSubscriber {
 public:
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}

 protected:
  void OnEnable() override { SubscribeEvents(); }
  void OnDisable() override { UnsubscribeEvents(); }
};

class KZ_EventSystem_EventListener : public Listening<Component> {};
