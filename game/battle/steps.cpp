/*
 * Runs a battle step from entry to exit, and the scoring that closes the battle. Entering a step
 * shows its UI, switches its scene object on and restarts the time bar through that bar's static
 * members; leaving pauses the bar and hides the same things. The end state scores first, because
 * the failure flag, the coins, the next game state and the result screen all follow from it.
 */
#include "game/battle/steps.h"

#include "framework/core/debug_log.h"
#include "framework/events/events.h"
#include "framework/services/feedback.h"
#include "framework/ui/coins.h"
#include "game/battle/competitor_screens.h"
#include "game/battle/game_states.h"
#include "game/battle/result_screens.h"
#include "game/battle/scoring.h"
#include "game/battle/time_bar.h"
#include "game/character/timelines.h"

namespace {

using TimeBar = MiniGameChooseBattleTimeBar;

constexpr float kCameraBlendSeconds = 0.5f;
constexpr float kPraiseSeconds = 1.3f;

void OnOkay() {
  Battle().NextState(kPraiseSeconds, kPraiseSeconds);
  KZ_FeedbackSystem_FeedbackHelper::SetRandomFeedbackText("textCanvasChooseBattle");
}

// The caller decides the roles, so a lost battle passes the opponent as the winner; the screen
// code has to agree with them.
void ShowResult(ScreenCode screen, const MiniGameChooseBattleCharacter& winner,
                const MiniGameChooseBattleCharacter& loser) {
  KZ_Events_UI_SetScreenEvent::Send(screen);
  winner.characterTimelineController->PlayChooseBattleAnim("Happy");
  loser.characterTimelineController->PlayChooseBattleAnim("Sad");
}

}  // namespace

void MiniGameChooseBattleBaseState::StartState() {
  MiniGamesBaseState::StartState();
  MiniGameChooseBattleGameStateManager& battle = Battle();
  battle.stateName = StateName();

  TimeBar::isPaused = false;
  DebugHelper::Log("green", "ChooseBattleTimeBarEnabled");
  KZ_Events_ShowUIItemEvent::Send(StateName());
  KZ_Events_ShowUIItemEvent::Send(TimeBar::ID);
  KZ_Events_Camera_CameraChangeEvent::Send(StateName(), kCameraBlendSeconds);
  OnOkayButtonClickAction = &OnOkay;
  SendMiniGameStartEvent();
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("ChooseBattleParticle");

  battle.GetChooseBattleStateData().StateGameObject().SetActive(true);
  levelStateData = battle.chooseBattleLevelData().RequireStateData(battle.GetChooseBattleState(StateName()));
  TimeBar::OnResetProgressValue.Emit();
  // The bar derives its speed from this static at each update: a step of 20 seconds loses 5 of the
  // 100 a second.
  TimeBar::countingFactor = levelStateData.mechanicTime;
}

void MiniGameChooseBattleBaseState::OnExit() {
  MiniGamesBaseState::OnExit();
  // The flag is shared by the class, so the countdown stands still until it is cleared, as the
  // next step does on starting.
  TimeBar::isPaused = true;
  DebugHelper::Log("red", "ChooseBattleTimeBarDisabled");
  KZ_Events_HideUIItemEvent::Send(StateName());
  KZ_Events_HideUIItemEvent::Send(TimeBar::ID);

  const MiniGameChooseBattleStateHolder& holder = Battle().miniGameData;
  holder.character->characterTimelineController->PlayChooseBattleAnim("Choose");
  holder.StateData(Battle().GetChooseBattleState(StateName())).StateGameObject().SetActive(false);
}

void MiniGameChooseBattleEndState::OnEnter() {
  CalculateLikes();
  // Copied after CalculateLikes has set the flag; the delayed callback below keeps this copy and
  // doesn't read the static again.
  const bool lost = CompetitorEndScreen::isFail;
  const float seconds = Battle().DoEndScreen();
  // Earned now, so that the end state saves the coins with the progression.
  KZ_Coinsystem_CoinManager::Instance().AddCoins(ChooseBattleEndScreenPanel::Reward(!lost), false);
  GameStateManager::Instance->SetBehaviour(lost ? StateType::Of<GameLoseStateOnMiniGameChooseBattle>()
                                                : StateType::Of<GameWinStateOnMiniGameChooseBattle>());
  After(seconds, [lost] {
    lost ? DoLoseScreen() : DoWinScreen();
    KZ_Events_HideUIItemEvent::Send(MiniGameChooseBattleGameStateManager::kEndScreenId);
    // Comes after the result screen is requested, since a screen claims SetTheme for itself when
    // it is created.
    UIThemeBackGroundSetter::SetTheme(Battle().chooseBattleLevelData().themeAsset.get());
  });
}

void MiniGameChooseBattleEndState::CalculateLikes() {
  const ChooseBattleLevelData& level = Battle().chooseBattleLevelData();
  // Bound by position, player first, whereas the signal below takes the opponent first.
  const auto& [player, ai] = level.levelStartScreenData;
  MiniGameChooseBattleLikeCalculator::CalculateCharacterLikeCount(*ai, level.GetAIChoices(), false);
  MiniGameChooseBattleLikeCalculator::CalculateCharacterLikeCount(*player, true);
  // With equal likes, say 120 each, PlayerWins is true and this becomes false.
  CompetitorEndScreen::isFail = !PlayerWins(*ai, *player);
  CompetitorLevelEndScreenHolder::SetEndLevelScreens.Emit(ai, player);
}

void MiniGameChooseBattleEndState::DoWinScreen() {
  ShowResult(ScreenCode::LevelEndWin, *Battle().miniGameData.character, *Battle().miniGameData.aiCharacter);
}

void MiniGameChooseBattleEndState::DoLoseScreen() {
  ShowResult(ScreenCode::LevelEndFail, *Battle().miniGameData.aiCharacter, *Battle().miniGameData.character);
}
