/*
 * Drives a mini-game from its first step to its final state. The machine enters a step, which
 * starts at once or after an interstitial, and the step's own code later calls `NextState`. That
 * call reports the step, adds its success to a running sum and enters the next one, or turns the
 * mean into stars after the last. `hasStarted_`, `hasEnded_` and the check for a change in
 * progress keep a step from being finished twice or too early.
 */
#include "game/treatment/mini_game.h"

#include "framework/events/events.h"
#include "framework/services/cameras.h"
#include "framework/services/vibration.h"
#include "framework/ui/guide_ui.h"
#include "game/levels/vip_levels.h"
#include "game/screens/buttons.h"
#include "game/screens/end_level_screen.h"
#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

void MiniGamesBaseState::InitState() { Log::Info("Init state {}", TypeName(typeid(*this))); }

void MiniGamesBaseState::OnEnter() {
  // The level number is virtual, so an override of it also changes which step opens without an ad.
  CurrentMiniGameLevelForAnalytics() == 1 ? StartState() : ShowAd({this, &MiniGamesBaseState::StartState});
}

void MiniGamesBaseState::StartState() {
  // `CanAdvance` waits for this flag. An override of `StartState` that skips the base version
  // would leave the step unable to finish.
  hasStarted_ = true;
  Log::Info("Entered state {}", TypeName(typeid(*this)));
}

void MiniGamesBaseState::OnExit() {
  HideOkayButton();
  KZ_Guide_GuideWithTypeUI::Instance().EndStep();
  Log::Info("Exited state {}", TypeName(typeid(*this)));
}

void MiniGamesBaseState::SubscribeEvents() {
  KZ_UIComponents_UIButton::ButtonClicked.Connect(this, &MiniGamesBaseState::OnButtonClicked);
}

void MiniGamesBaseState::UnsubscribeEvents() { KZ_UIComponents_UIButton::ButtonClicked.Disconnect(this); }

void MiniGamesBaseState::OnButtonClicked(const std::string& buttonID) {
  if (buttonID != OkayButton::ID) return;
  // Runs a copy, because the action may assign a new `OnOkayButtonClickAction` and so destroy the
  // one being run.
  Action{OnOkayButtonClickAction}();
  Vibration::Instance().Selection();
}

int MiniGamesBaseState::CurrentMiniGameLevelForAnalytics() const {
  // Throws `std::bad_cast` if the processor is not a mini-game manager.
  return dynamic_cast<const IMiniGamesBaseGameStateManager&>(*BehaviourProcessor).CurrentMiniGameLevel();
}

void MiniGamesBaseState::SendMiniGameStartEvent() {
  using enum DesignEventType;
  KZ_Events_Analytics_SetDesignEvent::Send(
      VipLevelDataProvider::IsVipLevelPlaying ? SpecialMiniLevelStarted : MiniLevelStarted, StateName(),
      CurrentMiniGameLevelForAnalytics());
}

void MiniGamesBaseState::SendMiniGameCompleteEvent() {
  using enum DesignEventType;
  KZ_Events_Analytics_SetDesignEvent::Send(
      VipLevelDataProvider::IsVipLevelPlaying ? SpecialMiniLevelCompleted : MiniLevelCompleted, StateName(),
      CurrentMiniGameLevelForAnalytics());
}

Action MiniGamesBaseState::WhileCurrent(Action action) {
  // Whether the step is current is tested when the action runs, not when it is wrapped, so a late
  // ad or timer can't act on a later step.
  return {this, [this, action] {
            if (IsCurrent()) action();
          }};
}

void MiniGamesBaseState::ShowAd(const std::string& location, Action doWhenFinish) {
  KZ_Events_Ads_LoadAndShowInterstitial::Send(location, WhileCurrent(std::move(doWhenFinish)));
}

void MiniGamesBaseState::After(float seconds, Action action) {
  Tween::Delay(this, seconds, WhileCurrent(std::move(action))).SetUnscaled();
}

void MiniGamesBaseState::ShowOkayButton() { KZ_Events_ShowUIItemEvent::Send(OkayButton::ID); }

void MiniGamesBaseState::HideOkayButton() { KZ_Events_HideUIItemEvent::Send(OkayButton::ID); }

void MiniGameMachine::OnCreate() {
  Log::Info("Instance setted");
  GameStateManager::CurrentMiniGameStateManager = this;
}

void MiniGameMachine::OnDisable() {
  // A step's exit tidies up screens and tools, which are already going when the game quits.
  Application::IsQuitting() ? UnsubscribeEvents() : IMiniGamesBaseGameStateManager::OnDisable();
}

MiniGamesBaseState* MiniGameMachine::CurrentStep() const {
  return CurrentBehaviour() ? &dynamic_cast<MiniGamesBaseState&>(*CurrentBehaviour()) : nullptr;
}

bool MiniGameMachine::CanAdvance() const {
  // `hasEnded_` is tested first, so `CurrentStep` is not asked to cast a final state that may be
  // no `MiniGamesBaseState`. Having no current step is allowed, which lets the first call from
  // `StartGame` through.
  return !hasEnded_ && !IsBetweenStates() && (!CurrentStep() || CurrentStep()->HasStarted());
}

void MiniGameMachine::StartGame() {
  if (!EndLevelRenderCamera::IsNull()) EndLevelRenderCamera::Instance().SetActive(false);
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay);
  NextState(0, 1);
  // The screen is covered, so the first step's camera can cut in.
  KZ_Events_Camera_CameraChangeEvent::Send(KZ_CameraSystem_CameraManager::Instance().currentCamera->CameraCode(), 0);
}

void MiniGameMachine::NextState(float delay, float endLevelDelay) {
  if (!CanAdvance()) return;
  KZ_Events_HideUIItemEvent::Send(OkayButton::ID);
  if (MiniGamesBaseState* step = CurrentStep()) {
    step->OnMiniGameCompleted();
    Log::Info("Success ratio is {}", step->GetSuccessRatio());
    // Read while the step is still current, before its `OnExit` puts the tools away. The log line
    // asks for it as well, so `GetSuccessRatio` should have no side effects.
    tempSuccessRatio += step->GetSuccessRatio();
  }
  if (_stateIndex + 1 >= StepCount()) return SetEndState(endLevelDelay);
  ++_stateIndex;
  SetStateIndexState(delay);
}

void MiniGameMachine::SetStateIndexState(float delay) { SetBehaviour(StepAt(_stateIndex), delay); }

// The index stays on the last step here, so adding one gives the number of steps. Three steps with
// 80, 60 and 100 leave the index at 2, and 240 / 3 gives 80.
void MiniGameMachine::SetEndState(float delay) { End(tempSuccessRatio / (_stateIndex + 1), delay); }

void MiniGameMachine::End(float accuracy, float delay) {
  // Set before the change of state, so that `NextState` is refused from here on.
  hasEnded_ = true;
  EndLevelScreenController::SetGameEndStarNumber(accuracy);
  tempSuccessRatio = 0;
  SetBehaviour(GetEndState(), delay);
}
