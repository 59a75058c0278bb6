#pragma once

#include "framework/core/state_machine.h"

class IMiniGamesBaseGameStateManager;

/// Carries one level from the client's arrival to its end. The level itself is played by the core's mini-game machine.
class GameStateManager : public KZ_StateSystem_BehaviourProcessor {
 public:
  // Those of the core that is loaded.
  static inline Ref<GameStateManager> Instance;
  static inline Ref<IMiniGamesBaseGameStateManager> CurrentMiniGameStateManager;

  virtual void SetStartState();
  /// The level is won.
  void SetEndState();

 private:
  void OnCreate() override;
  void OnStart() override { SetStartState(); }
};

class GameState : public KZ_StateSystem_BehaviourProcess {
 public:
  void InitState() override {}
  void OnEnter() override {}
  void OnExit() override {}

 protected:
  static Ref<IMiniGamesBaseGameStateManager> CurrentMiniGameManager() {
    return GameStateManager::CurrentMiniGameStateManager;
  }
};

/// Waits for the client to sit down, and then for the player's tap.
class GameStartState : public GameState {
 public:
  void InitState() override;
  void OnEnter() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  static bool IsPlayerStartManual() { return true; }
  static int missionIdForCharacterAnim();
  void EnableInput() { _canTap = true; }

 protected:
  virtual void OnTap();
  virtual void SetNextState();
  virtual void SetStartScreen();

 private:
  void OnCharacterReadyToStart();

  bool _canTap = false;
};

/// Lasts while the mini-game is played. Quitting the game here leaves the mission open.
class GamePlayingState : public GameState {
 public:
  void OnEnter() override;
  void OnExit() override;

 protected:
  void WatchForQuitting();
  virtual void StartGame();
  virtual void SendStartLevelAnalyticsEvent();
  virtual void SendEndLevelAnalyticsEvent();

 private:
  void AppIsQuitting() { isQuitting = true; }

  bool isQuitting = false;
};

/// Counts the level as played: advances the progression when `advances`, and keeps the coins that the wallet holds in
/// its cache, all in one save, so that closing the game on the reward screens that follow loses neither.
void SaveLevelPlayed(bool advances);

/// Advances the progression. The end-of-level screens ask for the next level.
class GameWinState : public GameState {
 public:
  void OnEnter() override;

 protected:
  virtual void SendLevelUpEvent();
};

class GameLoseState : public GameState {
 public:
  void OnEnter() override;

 protected:
  static void ShowLoseCamera();
};

/// The states that carry a VIP level in place of the regular start and win. They belong to the VIP folder, above this
/// one, which names them here when its types are registered.
struct VipLevelStates {
  static inline StateType start = StateType::Of<GameStartState>();
  static inline StateType win = StateType::Of<GameWinState>();
};
