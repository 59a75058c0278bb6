/*
 * Drives a level through its start, playing and end states. The start state has the chair seat the
 * client, waits for the chair's signal and then accepts a tap, which leads to the playing state.
 * That one fades, opens the mission and starts the mini-game; leaving it closes the mission. The
 * win state then saves the progress and reports the next level number.
 */
#include "game/levels/game_states.h"

#include "framework/core/fader.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "framework/services/analytics.h"
#include "framework/services/vibration.h"
#include "framework/ui/coins.h"
#include "framework/ui/guide_ui.h"
#include "game/character/character.h"
#include "game/levels/chair.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/missions.h"
#include "game/levels/vip_levels.h"
#include "game/screens/buttons.h"
#include "game/treatment/treatment.h"
#include "platform/app/application.h"
#include "platform/base/log.h"

void GameStateManager::OnCreate() {
  SdkHelper::Init();
  Instance = this;
}

void GameStateManager::SetStartState() {
  // Both entries of `VipLevelStates` default to the regular states, so a VIP level runs as a
  // regular one until they are replaced.
  SetBehaviour(VipLevelDataProvider::IsVipLevelPlaying ? VipLevelStates::start : StateType::Of<GameStartState>());
}

void GameStateManager::SetEndState() {
  SetBehaviour(VipLevelDataProvider::IsVipLevelPlaying ? VipLevelStates::win : StateType::Of<GameWinState>());
}

void GameStartState::InitState() {
  SdkHelper::Init();
  // Not by the VIP counter in a VIP level, which would lock the options of all later days again.
  DaysDataController::Instance().Init(ProgressionHelper::GameCoreProgression());
  KZ_Guide_GuideWithTypeUI::CanShowGuide = true;
}

void GameStartState::OnEnter() {
  KZ_Events_Game_GameStartedEvent::Send();
  const Ref<IMiniGamesBaseGameStateManager> miniGame = CurrentMiniGameManager();
  Log::Info("CurrentMiniGameManager {}", miniGame ? miniGame->Owner().name : "");
  CharacterInOutManager& chair = CharacterInOutManager::Instance();
  // Only the treatment game has a client to seat. Any other game empties the chair and shows its
  // start screen at once.
  if (auto* treatment = dynamic_cast<VelmoraGameStateManager*>(miniGame.Get())) {
    KZ_Events_UI_SetScreenEvent::Send(ScreenCode::None);
    // Listens for one swap only: the handler disconnects itself, so a later swap does not bring
    // the start screen back.
    chair.NewCharacterGotIn.Connect(this, &GameStartState::OnCharacterReadyToStart);
    chair.DoInCharacter(treatment->miniGameData.velmoraCharacter->CharacterMovement());
  } else {
    Log::Info("Game started someting else");
    chair.DestroyCharacters();
    OnCharacterReadyToStart();
  }
}

void GameStartState::SubscribeEvents() { LevelTapToStartButton::Pressed.Connect(this, &GameStartState::OnTap); }

void GameStartState::UnsubscribeEvents() {
  LevelTapToStartButton::Pressed.Disconnect(this);
  // The chair may already be gone when this state is torn down, hence the test before asking for
  // its instance.
  if (!CharacterInOutManager::IsNull()) CharacterInOutManager::Instance().NewCharacterGotIn.Disconnect(this);
}

void GameStartState::OnCharacterReadyToStart() {
  CharacterInOutManager::Instance().NewCharacterGotIn.Disconnect(this);
  SetStartScreen();
  EnableInput();
}

void GameStartState::SetStartScreen() { KZ_Events_UI_SetScreenEvent::Send(ScreenCode::Start); }

void GameStartState::OnTap() {
  // Taps count only after `OnCharacterReadyToStart` has enabled input, so play cannot begin while
  // the client is still walking in.
  if (!_canTap) return;
  Vibration::Instance().Selection();
  SetNextState();
}

void GameStartState::SetNextState() { BehaviourProcessor->SetBehaviour<GamePlayingState>(); }

int GameStartState::missionIdForCharacterAnim() {
  // With a main progression of 4 this gives 5 in a regular level and 4 in a VIP level.
  return KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression +
         (VipLevelDataProvider::IsVipLevelPlaying ? 0 : 1);
}

void GamePlayingState::WatchForQuitting() { Application::Quitting.Connect(this, &GamePlayingState::AppIsQuitting); }

void GamePlayingState::OnEnter() {
  // Connected before the fade, so that quitting during it is noticed too and `OnExit` does not
  // close the mission.
  WatchForQuitting();
  Fader::Instance().DoFade({this, &GamePlayingState::StartGame});
}

void GamePlayingState::StartGame() {
  // A load asked for in the fade's time, which the fader's cover keeps presses from but not the game's own requests,
  // unloads this core and its client: no level begins on them.
  if (KZ_SceneManagement_SceneLoader::Instance().IsLoading()) return;
  // Must precede the analytics event: it may raise the mission number which that event carries.
  SdkHelper::OnLevelStarted();
  SendStartLevelAnalyticsEvent();
  CurrentMiniGameManager()->StartGame();
}

void GamePlayingState::OnExit() {
  Application::Quitting.Disconnect(this);
  // Leaves `isMissionEnded` false in the save, so the next start of this level keeps its mission
  // number. The guide needs no reset either, as the game is closing.
  if (isQuitting) return;
  SendEndLevelAnalyticsEvent();
  SdkHelper::OnLevelCompleted();
  KZ_Guide_GuideWithTypeUI::CanShowGuide = false;
  KZ_Guide_GuideWithTypeUI::Instance().Reset();
}

void GamePlayingState::SendStartLevelAnalyticsEvent() {
  KZ_Analytics_Manager::Instance().StartLevel(SdkHelper::RegularMissionId());
}

void GamePlayingState::SendEndLevelAnalyticsEvent() {
  KZ_Analytics_Manager::Instance().EndLevel(SdkHelper::RegularMissionId());
}

void SaveLevelPlayed(bool advances) {
  // Needs a name: an unnamed temporary would be destroyed at the end of its own statement, before
  // the progression and the coins are written.
  const KZ_SavingSystem_SaveTogether together;
  if (advances) KZ_Events_Progression_ProgressionEvent::Send();
  KZ_Coinsystem_CoinManager::Instance().KeepCache();
}

void GameWinState::OnEnter() {
  SaveLevelPlayed(true);
  SendLevelUpEvent();
}

// Completing a mission does not raise its number; the next start does. So after winning mission 7
// this reports 8.
void GameWinState::SendLevelUpEvent() { KZ_Analytics_Manager::Instance().LevelUp(SdkHelper::RegularMissionId() + 1); }

void GameLoseState::OnEnter() {
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndFail);
  ShowLoseCamera();
}

void GameLoseState::ShowLoseCamera() { KZ_Events_Camera_CameraChangeEvent::Send("LevelLoseScreen", 0.5f); }
