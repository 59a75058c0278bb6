#pragma once

// The outer machine of the battle core.

#include "game/levels/game_states.h"

class GameStartStateOnMiniGameChooseBattle : public GameStartState {
 private:
  void SetNextState() override;
};

/// Presents the opponent and the theme before the first step.
class GamePlayingStateOnMiniGameChooseBattle : public GamePlayingState {
 public:
  void OnEnter() override;

 protected:
  void StartGame() override;
  virtual Routine DoStartAnimations(Action onComplete);
};

class GameWinStateOnMiniGameChooseBattle : public GameWinState {};

/// A lost battle advances the progression too.
class GameLoseStateOnMiniGameChooseBattle : public GameLoseState {
 public:
  void OnEnter() override;
};

class GameStateManagerChooseBattle : public GameStateManager {
 public:
  void SetStartState() override { SetBehaviour<GameStartStateOnMiniGameChooseBattle>(); }
};
