/*
 * Runs the loading screen as one routine, from banner to level request.
 */
#include "framework/core/loading_core.h"

#include "framework/core/config_users.h"
#include "framework/events/events.h"
#include "platform/publisher/publisher.h"

namespace {
using Initializer = KZ_LoadingScreen_FakeLoadingSceneInitializer;
}

void Initializer::Describe(Fields& fields) {
  KZ_Execute_TimeBasedExecutor::Describe(fields);
  fields.Add("duration", duration);
}

void Initializer::SetBanner() { KZ_Events_Ads_LoadAndSetBanner::Send(true); }

Routine Initializer::ChangeCoreRoutine() {
  KZ_Events_LoadingScreen_InitializeLoadingScreenEvent::Send();
  SetBanner();
  co_await Wait::Seconds(duration);
  // The waits run in turn: with a duration of 2, a configuration ready after 1 second ends them at
  // 2, and one ready after 5 at about 5.
  co_await Wait::Until([] { return Publisher::Current().IsRemoteConfigReady(); });
  ABTestConfigUserHelper::UpdateConfigData();
  KZ_Events_Level_LoadCurrentProgressionEvent::Send();
}
