/*
 * Answers the initialize event by switching on the object that holds the loading screen, and in
 * the fake variant also starts a tween of the fill bar.
 */
#include "framework/ui/loading_screen.h"

#include "framework/events/events.h"
#include "framework/ui/ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace {

using InitializeEvent = KZ_Events_LoadingScreen_InitializeLoadingScreenEvent;

constexpr float kFillSeconds = 1;

}  // namespace

void KZ_UIComponents_LoadingScreenInitializer::Describe(Fields& fields) {
  fields.Require("loadingScreen", loadingScreen);
  fields.Add("fill", fill);
}

void KZ_UIComponents_LoadingScreenInitializer::SubscribeEvents() {
  // The handler is virtual, so this one subscription also reaches the fake variant's override.
  InitializeEvent::Subscribe(this, &KZ_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void KZ_UIComponents_LoadingScreenInitializer::UnsubscribeEvents() {
  InitializeEvent::Unsubscribe(this, &KZ_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void KZ_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen() { loadingScreen->Owner().SetActive(true); }

void KZ_UIComponents_FakeLoadingScreenInitializer::OnInitializeLoadingScreen() {
  KZ_UIComponents_LoadingScreenInitializer::OnInitializeLoadingScreen();
  // Starts from the present fill and needs `fill` to be set. The time is fixed: a half-full bar
  // also takes one second.
  TweenTo(&*fill, fill->fillAmount, 1, kFillSeconds);
}
