/*
 * Delivers events by string key to the handlers subscribed under that key, in the order they
 * subscribed.
 */
#include "framework/events/event_bus.h"

#include "platform/base/log.h"

void KZ_EventSystem_Mediator::Subscribe(Handler handler, const std::string& key) {
  std::vector<Handler>& handlers = _eventsDictionary[key];
  // Handlers whose owner is gone are cleared here, so a key's list does not grow with dead entries
  // as owners come and go.
  std::erase_if(handlers, [](const Handler& old) { return old.id.OwnerIsGone(); });
  handlers.push_back(std::move(handler));
}

void KZ_EventSystem_Mediator::Unsubscribe(const CallbackId& handler, const std::string& key) {
  std::vector<Handler>& handlers = _eventsDictionary[key];
  // Removes one entry at most: a handler subscribed twice needs two calls.
  if (const auto found = std::ranges::find(handlers, handler, &Handler::id); found != handlers.end()) {
    handlers.erase(found);
  }
}

void KZ_EventSystem_Mediator::SendEvent(const std::string& key, const Payload& payload) {
  try {
    // Runs over a copy, because a handler may subscribe or unsubscribe during the call and so
    // change the list.
    for (const Handler& handler : std::vector(_eventsDictionary[key])) payload(handler.callback);
  } catch (...) {
    // The key is logged because the exception need not name the event; rethrowing leaves the
    // remaining handlers uncalled.
    Log::Info("{}", key);
    throw;
  }
}

void KZ_EventSystem_EventHelperFunctions::Unsubscribe(const std::string& key, const CallbackId& handler) {
  // Checked first so that a late unsubscribe, after the mediator has gone, does nothing.
  if (!KZ_EventSystem_Mediator::IsNull()) KZ_EventSystem_Mediator::Instance().Unsubscribe(handler, key);
}
