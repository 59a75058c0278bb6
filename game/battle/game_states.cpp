/*
 * Takes a battle from its start through its presentation into play, and handles a loss. Entering
 * the playing state starts a routine that is given StartGame as its callback, so play and the time
 * bar begin only when the presentation is over.
 */
#include "game/battle/game_states.h"

#include "framework/events/events.h"
#include "game/battle/battle.h"
#include "game/battle/time_bar.h"
#include "game/character/timelines.h"

void GameStartStateOnMiniGameChooseBattle::SetNextState() {
  BehaviourProcessor->SetBehaviour<GamePlayingStateOnMiniGameChooseBattle>();
}

void GamePlayingStateOnMiniGameChooseBattle::OnEnter() {
  WatchForQuitting();
  StartRoutine(DoStartAnimations({this, &GamePlayingStateOnMiniGameChooseBattle::StartGame}));
}

Routine GamePlayingStateOnMiniGameChooseBattle::DoStartAnimations(Action onComplete) {
  constexpr float kPauseBeforeTheme = 0.25f;
  CharacterTimelineController& timelines = *Battle().miniGameData.character->characterTimelineController;
  timelines.SetDefaultPose();
  timelines.PlayChooseBattleAnim("Idle");
  // The call starts the transition and returns its length, which is waited out before the UI
  // changes screen. The theme selection below is timed likewise.
  co_await Wait::Seconds(Battle().DoTranstitionScreen());
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::None);
  co_await Wait::Seconds(kPauseBeforeTheme);
  co_await Wait::Seconds(Battle().DoThemeSelection());
  onComplete();
}

void GamePlayingStateOnMiniGameChooseBattle::StartGame() {
  GamePlayingState::StartGame();
  KZ_Events_ShowUIItemEvent::Send(MiniGameChooseBattleTimeBar::ID);
}

void GameLoseStateOnMiniGameChooseBattle::OnEnter() {
  SaveLevelPlayed(true);
  ShowLoseCamera();
}
