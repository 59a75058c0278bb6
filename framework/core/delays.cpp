/*
 * Runs an action after a list of waits, as a routine on a component.
 */
#include "framework/core/delays.h"

namespace {

Routine CallAfter(std::vector<Wait> waits, Action action) {
  for (const Wait& wait : waits) co_await wait;
  action();
}

}  // namespace

void DelayUtility::DelayedCall(Component* component, float delay, Action action) {
  // A null component drops the call silently; the overload below expects a valid one.
  if (component) DelayedCall(component, std::move(action), {Wait::Seconds(delay)});
}

void DelayUtility::DelayedCall(Component* component, Action action, std::vector<Wait> yieldInstructions) {
  if (yieldInstructions.empty()) yieldInstructions.push_back(Wait::Frame());
  component->StartRoutine(CallAfter(std::move(yieldInstructions), std::move(action)));
}

void KZ_Utility_FunctionDelayUtility::CallDelayed(Action handler, float delay) {
  // Exactly zero runs the handler before returning; any other value goes through the host.
  if (delay == 0) return handler();
  KZ_Utility_FunctionDelayerInstance::Instance().CallDelayed(delay, std::move(handler));
}
