/*
 * Key-press actions: one runs other executors, the other requests the due level.
 */
#include "framework/core/executors.h"

#include "framework/events/events.h"

void KZ_Execute_KeyPressedCallbackExecutor::Describe(Fields& fields) {
  KZ_Execute_KeyPressedExecutor::Describe(fields);
  fields.Add("callbacks", callbacks);
}

// Calls each Execute directly, whatever key or moment that executor has; empty entries are
// skipped.
void KZ_Execute_KeyPressedCallbackExecutor::Execute() {
  for (const Ref<KZ_Execute_Executor>& callback : callbacks) {
    if (callback) callback->Execute();
  }
}

void KZ_Execute_LoadcurrentProgressionWhenKeyPressed::Execute() { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }
