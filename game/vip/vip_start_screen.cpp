/*
 * Shows the sub-screen of the VIP on offer and sells her level for a rewarded video. The start
 * state opens the screen and then emits `SetWinScreenType`, which picks the entry kept in
 * `CurrentStartScreen`. Enabling, disabling, the button and the ad names all work from that entry.
 * A press asks for the video, whose callback emits `VipLevelAccepted` and so lets the start state
 * go on.
 */
#include "game/vip/vip_start_screen.h"

#include "framework/core/delays.h"
#include "framework/events/events.h"
#include "framework/ui/coins.h"
#include "framework/ui/element.h"
#include "game/levels/missions.h"
#include "platform/base/log.h"
#include "platform/ui/controls.h"

void VipStartScreenData::Describe(Fields& fields) {
  fields.Require("vipLevelType", vipLevelType);
  fields.Require("screen", screen);
  fields.Require("rvButton", rvButton);
}

void VipStartScreen::Describe(Fields& fields) {
  KZ_UISystem_UIScreen::Describe(fields);
  fields.Add("vipStartScreensData", vipStartScreensData);
}

void VipStartScreen::SubscribeEvents() { SetWinScreenType.Connect(this, &VipStartScreen::OnSetScreenType); }

void VipStartScreen::UnsubscribeEvents() { SetWinScreenType.Disconnect(this); }

void VipStartScreen::OnEnable() {
  KZ_UISystem_UIScreen::OnEnable();
  // Empty until a VIP has been named. `OnDisable` hides the sub-screen but keeps the choice, so
  // enabling the screen again brings the same one back.
  if (CurrentStartScreen) Activate(*CurrentStartScreen);
}

void VipStartScreen::OnDisable() {
  KZ_UISystem_UIScreen::OnDisable();
  DeactivateCurrentScreen();
  if (auto* element = Owner().GetComponent<KZ_UISystem_UIElement>()) element->HideImmediate();
}

void VipStartScreen::OnScreenSet() {
  // The start state names the VIP only after it has opened the screen.
  DelayUtility::DelayedCall(this, {this, &VipStartScreen::ReportImpression});
  Owner().RequireComponent<KZ_UISystem_UIElement>().Show();
}

void VipStartScreen::ReportImpression() {
  KZ_Events_Ads_ImpressionEvent::Send(GetAdsEventName(), SdkHelper::RegularMissionId());
}

void VipStartScreen::OnSetScreenType(VipLevelType type) {
  CurrentStartScreen.reset();
  // Every entry is switched off and disconnected before one is activated, so calling this again
  // does not connect a button twice. If two entries have the same type, the last one counts. If
  // none has, all stay hidden and the choice stays empty when the error is thrown.
  for (const VipStartScreenData& subScreen : vipStartScreensData) {
    Deactivate(subScreen);
    if (subScreen.vipLevelType == type) CurrentStartScreen = subScreen;
  }
  if (!CurrentStartScreen) throw DataError("The VIP start screen has nothing for " + EnumName(type));
  Activate(*CurrentStartScreen);
  Log::Info("On set screen type {} in vip start screen.", EnumName(type));
}

void VipStartScreen::Activate(const VipStartScreenData& subScreen) {
  subScreen.screen->SetActive(true);
  subScreen.rvButton->Clicked.Connect(this, &VipStartScreen::OnRVButtonClicked);
}

// Goes over all entries, chosen or not, and so allows for missing references, which `Activate`
// does not.
void VipStartScreen::Deactivate(const VipStartScreenData& subScreen) {
  if (subScreen.screen) subScreen.screen->SetActive(false);
  if (subScreen.rvButton) subScreen.rvButton->Clicked.Disconnect(this);
}

void VipStartScreen::DeactivateCurrentScreen() {
  if (CurrentStartScreen) Deactivate(*CurrentStartScreen);
}

std::string VipStartScreen::GetAdsEventName() const {
  // For Mirelle this gives "VipLevelPlayButtonMirelle", the same for the impression and the video,
  // so the two can be matched. `value()` throws when no VIP has been chosen yet.
  return "VipLevelPlayButton" + EnumName(CurrentStartScreen.value().vipLevelType);
}

void VipStartScreen::OnRVButtonClicked() {
  // The screen stays for the fade after she has been accepted, when a second video would buy nothing.
  if (!VipLevelAccepted.HasListeners()) return;
  // The capture copies the signal at the press, rather than reading `VipLevelAccepted` when the
  // callback runs.
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send([listeners = VipLevelAccepted] { listeners.Emit(); },
                                                    GetAdsEventName(), SdkHelper::RegularMissionId(), nullptr, nullptr);
  // Does not wait for the callback, but the check above means that a press nobody listens for pays
  // nothing.
  KZ_Coinsystem_CoinManager::Instance().AddCoins(kCoinsPerPress, false);
}
