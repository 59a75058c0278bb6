/*
 * Turns presses into signals, requests for ads or changes of progression. A skip button acts only
 * while `CanPass` agrees; it then lets the client walk out, moves the progression and asks for the
 * current level to be loaded, in that order. The VIP's button replaces only the middle step.
 */
#include "game/screens/buttons.h"

#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "framework/input/input_manager.h"
#include "framework/services/ab_test.h"
#include "game/levels/chair.h"
#include "game/levels/game_states.h"
#include "game/levels/missions.h"
#include "game/levels/vip_levels.h"
#include "platform/base/log.h"

namespace {

using Progression = KZ_ProgressionSystem_ProgressionManager;

bool CanSkipClients() { return ABTestControl::Instance().IsThisPartOfTheTest(ABCheck::SkipLevel); }

}  // namespace

float OkayButton::Show() {
  // A repeated call returns 0 before the log and the base class are reached.
  if (showing) return 0;
  Log::Info("Okay button is showing");
  return KZ_UIComponents_UIButton::Show();
}

float OkayButton::Hide() {
  if (!showing) return 0;
  Log::Info("Okay button is hiding");
  return KZ_UIComponents_UIButton::Hide();
}

float SkipSecondEyeButton::Show() {
  // Shared by all instances, and `Hide` leaves it set, so it still tells of the offer after the
  // button has gone.
  IsSeen = true;
  return KZ_UIComponents_UIButton::Show();
}

void SkipSecondEyeButton::OnClick() {
  Pressed.Emit();
  Hide();
}

void SkipSecondEyeButton::SubscribeEvents() {
  KZ_UIComponents_UIButton::SubscribeEvents();
  KZ_Input_InputManager::Tap.Connect(this, &SkipSecondEyeButton::Hide);
  // The signal also brings the ids of other buttons, so the two that matter are picked out here.
  ButtonClicked.Connect(this, [this](const std::string& clicked) {
    if (clicked == OkayButton::ID || clicked == EmptyChooseButton::Id) Hide();
  });
}

void SkipSecondEyeButton::UnsubscribeEvents() {
  KZ_UIComponents_UIButton::UnsubscribeEvents();
  KZ_Input_InputManager::Tap.Disconnect(this);
  ButtonClicked.Disconnect(this);
}

void LevelTapToStartButton::Describe(Fields& fields) {
  KZ_UIComponents_UIButton::Describe(fields);
  fields.Add("isRv", isRv);
  fields.Add("adsLocation", adsLocation);
}

void LevelTapToStartButton::OnClick() {
  if (!isRv) return SendPressed();
  // `SendPressed` is static, so the callback does not depend on this button still being there when
  // it runs.
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(&SendPressed, adsLocation, SdkHelper::RegularMissionId(), nullptr,
                                                    nullptr);
}

void LevelTapToStartButtonCorvane::Describe(Fields& fields) {
  LevelTapToStartButton::Describe(fields);
  fields.Require("tapToStartButton", tapToStartButton);
  fields.Require("acceptButton", acceptButton);
}

bool LevelTapToStartButtonCorvane::IsAcceptButton() { return CanSkipClients(); }

void LevelTapToStartButtonCorvane::OnEnable() {
  LevelTapToStartButton::OnEnable();
  acceptButton->SetActive(IsAcceptButton());
  // Taken from the first object's state, so that one of the two answers shows and not both.
  tapToStartButton->SetActive(!acceptButton->IsActive());
}

void MiniGameBaseSkipLevelButton::OnEnable() {
  // A button that is not offered skips the base class's enabling and only switches its object off.
  IsButtonActive() ? KZ_UIComponents_UIButton::OnEnable() : Owner().SetActive(false);
}

bool MiniGameBaseSkipLevelButton::CanPass() {
  // The cast gives null for every other state, and for no state at all, so both refuse the skip.
  return !KZ_SceneManagement_SceneLoader::Instance().IsLoading() &&
         dynamic_cast<GameStartState*>(GameStateManager::Instance->CurrentBehaviour());
}

void MiniGameBaseSkipLevelButton::OnClick() {
  if (CanPass()) PassTheLevel();
}

void MiniGameBaseSkipLevelButton::PassTheLevel() {
  CharacterInOutManager::Instance().SetCharacterCanWalkOut();
  Progression::Instance().MakeProgression();
  KZ_Events_Level_LoadCurrentProgressionEvent::Send();
}

bool VelmoraSkipLevelButton::IsButtonActive() const { return CanSkipClients(); }

void VelmoraSkipLevelButton::OnClick() {
  // Asked here so that a useless press brings no ad, and again in the base class's `OnClick` when
  // the callback runs, because the level may have started in the meantime.
  if (!CanPass()) return;
  KZ_Events_Ads_LoadAndShowInterstitial::Send("CorvaneSkipClient",
                                              {this, [this] { MiniGameBaseSkipLevelButton::OnClick(); }});
}

void VipSkipLevelButton::PassTheLevel() {
  CharacterInOutManager::Instance().SetCharacterCanWalkOut();
  // Records the VIP as answered before the load is requested; otherwise `HasVipLevel` would still
  // find her due.
  VipLevelDataProvider::Instance().CloseOffer();
  KZ_Events_Level_LoadCurrentProgressionEvent::Send();
}

void ObjectHiderIfMainProgressionIsNotEnough::OnCreate() {
  // Tested once, at creation: with 3 required, a progression of 2 hides the object and 3 leaves
  // it. Later progress does not bring this object back.
  if (Progression::Instance().MainProgression < requiredMainProgression) Owner().SetActive(false);
}
