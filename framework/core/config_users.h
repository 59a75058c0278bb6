#pragma once

#include "framework/events/event_listener.h"

/// Something that depends on the A/B configuration.
class IABTestConfigUser : public KZ_EventSystem_IEventSubscriber {
 public:
  /// The configuration has changed.
  virtual void UpdateConfigData() = 0;

 protected:
  ~IABTestConfigUser() = default;
};

/// Tells the configuration's users when the remote configuration has arrived.
class ABTestConfigUserHelper {
 public:
  /// In the order of subscription, which matters: the A/B control must hear before the keeper of the level funnels.
  static inline Signal<> ConfigDataUpdated;

  template <class User>
  static void OnConfigDataSubscribeEvent(User& user) {
    ConfigDataUpdated.Connect(&user, &IABTestConfigUser::UpdateConfigData);
  }
  template <class User>
  static void OnConfigDataUnsubscribeEvent(User& user) {
    ConfigDataUpdated.Disconnect(&user, &IABTestConfigUser::UpdateConfigData);
  }
  static void UpdateConfigData();
};

/// Makes the component class `Base` a user of the configuration for as long as it runs.
template <class Base>
class ConfigUser : public Base, public IABTestConfigUser {
 public:
  void SubscribeEvents() override { ABTestConfigUserHelper::OnConfigDataSubscribeEvent(*this); }
  void UnsubscribeEvents() override { ABTestConfigUserHelper::OnConfigDataUnsubscribeEvent(*this); }

 private:
  void OnEnable() override { SubscribeEvents(); }
  void OnDisable() override { UnsubscribeEvents(); }
};
