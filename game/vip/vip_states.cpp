/*
 * Carries a VIP level from its offer into play. Entering the start state publishes the character's
 * VIP data in `VipLevelDataProvider`, and the start screen, the level name and the analytics then
 * take the VIP's type from there. `VipLevelAccepted` from the start screen closes the offer and
 * switches to the playing state, which records the level as played.
 */
#include "game/vip/vip_states.h"

#include "framework/events/events.h"
#include "game/character/character.h"
#include "game/levels/missions.h"
#include "game/treatment/treatment.h"
#include "game/vip/vip_client.h"
#include "game/vip/vip_start_screen.h"
#include "platform/base/log.h"

namespace {

// Dereferences `CurrentCharacterData`, so it may be called only after that has been set, as
// `VipLevelGameStartState::OnEnter` does.
VipLevelType CurrentVip() { return VipLevelDataProvider::Instance().CurrentCharacterData->vipLevelType; }

void SendDesignEvent(DesignEventType type) {
  KZ_Events_Analytics_SetDesignEvent::Send(type, EnumName(CurrentVip()),
                                           static_cast<float>(SdkHelper::AnalyticsData.vipMission.missionID));
}

}  // namespace

void VipLevelGameStartState::OnEnter() {
  GameStartState::OnEnter();
  Log::Info("Vip level is playing");
  VipLevelDataProvider::Instance().CurrentCharacterData =
      Treatment().velmoraCharacter->Owner().RequireComponent<VipLevelCharacterData>();
  // Has to follow the assignment above, since `CurrentVip` reads it.
  SdkHelper::VipOptionalLevelName = EnumName(CurrentVip());
}

void VipLevelGameStartState::SubscribeEvents() {
  GameStartState::SubscribeEvents();
  VipStartScreen::VipLevelAccepted.Connect(this, &VipLevelGameStartState::OnVipLevelExcepted);
}

void VipLevelGameStartState::UnsubscribeEvents() {
  GameStartState::UnsubscribeEvents();
  VipStartScreen::VipLevelAccepted.Disconnect(this);
}

void VipLevelGameStartState::SetStartScreen() {
  // The screen is opened first and told its VIP second. `VipStartScreen::OnScreenSet` counts on
  // this order and puts off its impression until the name has arrived.
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::VipStartScreen);
  VipStartScreen::SetWinScreenType.Emit(CurrentVip());
}

// The way out of this state into play: `OnTap` is empty, so a tap on the client does not start the
// level.
void VipLevelGameStartState::OnVipLevelExcepted() {
  VipLevelDataProvider::Instance().CloseOffer();
  BehaviourProcessor->SetBehaviour<VipLevelPlayingState>();
}

void VipLevelPlayingState::OnEnter() {
  GamePlayingState::OnEnter();
  Log::Info("Vip level game playing started");
  // Recorded when play begins, before it is known how the level ends.
  VipLevelDataProvider::Instance().AddPlayedVipLevel(VipLevelDataProvider::MainProgression());
}

void VipLevelPlayingState::OnExit() {
  GamePlayingState::OnExit();
  Log::Info("Vip level game playing ended");
}

void VipLevelPlayingState::SendStartLevelAnalyticsEvent() { SendDesignEvent(DesignEventType::VipLevelStarted); }

void VipLevelPlayingState::SendEndLevelAnalyticsEvent() { SendDesignEvent(DesignEventType::VipLevelCompleted); }
