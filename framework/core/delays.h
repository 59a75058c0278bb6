#pragma once

#include "framework/core/singleton.h"

/// Delayed calls that die with a component: they are routines on it, and never run once it has stopped running.
class DelayUtility {
 public:
  /// Does nothing unless `component` is active and enabled.
  static void DelayedCall(Component* component, float delay, Action action);
  /// After each of the waits in turn; after one frame when there are none.
  static void DelayedCall(Component* component, Action action, std::vector<Wait> yieldInstructions = {});
};

/// The host of delayed calls that outlive their caller. Give their actions an owner, or capture only handles.
class KZ_Utility_FunctionDelayerInstance : public KZ_Patterns_SingletonMono<KZ_Utility_FunctionDelayerInstance> {
 public:
  void CallDelayed(float delay, Action action) { DelayUtility::DelayedCall(this, delay, std::move(action)); }
  void DelayedCall(Action action, std::vector<Wait> yieldInstructions = {}) {
    DelayUtility::DelayedCall(this, std::move(action), std::move(yieldInstructions));
  }
};

class KZ_Utility_FunctionDelayUtility {
 public:
  /// Runs `handler` on the shared host after `delay` seconds; with no delay, within this call.
  static void CallDelayed(Action handler, float delay);
  /// The same, and passes the handler's result to `callBackFunc`.
  template <class Handler, class ResultHandler>
  static void CallDelayed(Handler handler, float delay, ResultHandler callBackFunc) {
    CallDelayed([=] { callBackFunc(handler()); }, delay);
  }
};
