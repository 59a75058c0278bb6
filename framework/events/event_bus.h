#pragma once

#include <any>
#include <string>
#include <unordered_map>

#include "framework/core/singleton.h"

/// The event bus. Code uses it through the event classes of events.h.
class KZ_EventSystem_Mediator : public KZ_Patterns_SingletonMono<KZ_EventSystem_Mediator> {
 public:
  struct Handler {
    CallbackId id;
    std::any callback;  ///< A `Callback`, whose type is the shape of the payloads it takes.
  };
  /// Calls a handler's callback with the values being sent, if they fit it.
  using Payload = std::function<void(const std::any& callback)>;

  /// A handler that is subscribed twice is called twice.
  void Subscribe(Handler handler, const std::string& key);
  /// Removes the first handler with that id, if any.
  void Unsubscribe(const CallbackId& handler, const std::string& key);
  /// Calls those who were subscribed when the send began, in order. A failure ends the send and reaches the sender.
  void SendEvent(const std::string& key, const Payload& payload);

 private:
  void OnDisable() override { Unregister(); }

  std::unordered_map<std::string, std::vector<Handler>> _eventsDictionary;
};

/// The bus's static front.
class KZ_EventSystem_EventHelperFunctions {
 public:
  template <class... Args>
  static void Send(const std::string& key, const Args&... args) {
    KZ_EventSystem_Mediator::Instance().SendEvent(key, [&](const std::any& callback) {
      if (const auto* fitting = std::any_cast<Callback<const Args&...>>(&callback)) (*fitting)(args...);
    });
  }
  template <class... Args>
  static void Subscribe(const std::string& key, const Callback<Args...>& handler) {
    KZ_EventSystem_Mediator::Instance().Subscribe({handler.Id(), handler}, key);
  }
  /// Never makes a bus, so that it is safe during tear-down.
  static void Unsubscribe(const std::string& key, const CallbackId& handler);
};

/// For events that go by a name of the sender's choosing rather than by a class.
using KZ_EventSystem_GameEventSender = KZ_EventSystem_EventHelperFunctions;

/// One form of the event class `Event`, which is logged as a member of `Group`: a payload of `Args`, and the handlers
/// that take it. A handler is a method of a component, or a lambda with the component it belongs to.
template <class Event, const char* Group, class... Args>
class KZ_Events_GameEvent {
 public:
  static void Send(const Args&... args) { Bus::Send<Args...>(Key(), args...); }

  template <class Owner, class Function>
  requires std::is_invocable_v<Function, const Args&...> || std::is_invocable_v<Function, Owner*, const Args&...>
  static void Subscribe(Owner* owner, Function handler) {
    Bus::Subscribe(Key(), Callback<const Args&...>(owner, std::move(handler)));
  }

  template <class Owner, class Method>
  requires std::is_invocable_v<Method, Owner*, const Args&...>
  static void Unsubscribe(Owner* owner, Method handler) { Bus::Unsubscribe(Key(), CallbackId::Of(owner, handler)); }
  /// Removes a lambda of `owner`.
  static void Unsubscribe(const Object* owner) { Bus::Unsubscribe(Key(), CallbackId{owner->GetHandle()}); }

 private:
  using Bus = KZ_EventSystem_EventHelperFunctions;

  static const std::string& Key() {
    static const std::string key = Group + ("." + TypeName<Event>());
    return key;
  }
};
