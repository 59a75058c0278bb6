#pragma once

#include "framework/core/state_machine.h"
#include "game/levels/game_states.h"

/// What the outer machine, the tools and the screens see of a mini-game.
class IMiniGamesBaseGameStateManager : public KZ_StateSystem_BehaviourProcessor {
 public:
  /// The number of the current step, from 1.
  virtual int CurrentMiniGameLevel() const = 0;
  virtual void StartGame() = 0;
  /// Finishes the current step. The next follows after `delay` seconds, or the final state after `endLevelDelay`.
  /// A step is finished once: a call between two steps, or after the last, does nothing.
  virtual void NextState(float delay, float endLevelDelay) = 0;
};

/// One step of a mini-game. All but the first open with an interstitial, and `StartState` follows that.
class MiniGamesBaseState : public KZ_StateSystem_BehaviourProcess {
 public:
  void InitState() override;
  void OnEnter() override;
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// How well the step was done, from 0 to 100.
  virtual float GetSuccessRatio() { return 80; }
  virtual void OnMiniGameCompleted() { SendMiniGameCompleteEvent(); }
  bool HasStarted() const { return hasStarted_; }

  Action OnOkayButtonClickAction;

 protected:
  virtual std::string StateName() const = 0;
  /// The placement of the interstitial before this step.
  virtual std::string GetAdLocation() const = 0;
  virtual int CurrentMiniGameLevelForAnalytics() const;

  virtual void StartState();
  /// Hears of every button while the step is current.
  virtual void OnButtonClicked(const std::string& buttonID);
  virtual void SendMiniGameStartEvent();
  virtual void SendMiniGameCompleteEvent();

  /// `doWhenFinish` is dropped if the step has been left by then.
  void ShowAd(Action doWhenFinish) { ShowAd(GetAdLocation(), std::move(doWhenFinish)); }
  void ShowAd(const std::string& location, Action doWhenFinish);
  /// Runs `action` after unscaled `seconds`, unless the step has been left by then.
  void After(float seconds, Action action);
  bool IsCurrent() const { return BehaviourProcessor && BehaviourProcessor->CurrentBehaviour() == this; }

  static void ShowOkayButton();
  static void HideOkayButton();

 private:
  Action WhileCurrent(Action action);

  bool hasStarted_ = false;
};

/// Plays a list of steps one after another, and sums up how well they were done.
class MiniGameMachine : public IMiniGamesBaseGameStateManager {
 public:
  int CurrentMiniGameLevel() const override { return _stateIndex + 1; }
  void StartGame() override;
  void NextState(float delay, float endLevelDelay) override;
  /// Turns the mean success into stars, and enters the final state.
  virtual void SetEndState(float delay);
  /// Enters the step at `_stateIndex`.
  virtual void SetStateIndexState(float delay);

  /// Whether `NextState` would do anything.
  bool CanAdvance() const;
  /// Null between two steps.
  MiniGamesBaseState* CurrentStep() const;

  float tempSuccessRatio = 0;  ///< The sum over the finished steps.
  int _stateIndex = -1;

 protected:
  void OnCreate() override;
  void OnStart() override { SetBackgroundMusic(); }
  void OnDisable() override;

  virtual void SetBackgroundMusic() {}
  virtual int StepCount() = 0;
  virtual StateType StepAt(int index) = 0;
  virtual StateType GetEndState() const = 0;
  void End(float accuracy, float delay);

 private:
  bool hasEnded_ = false;
};

/// The base of a mini-game's record of scene references.
struct MiniGamesBaseStateHolder {};

/// A mini-game whose steps are values of the enumeration `Step`.
template <class Step, std::derived_from<MiniGamesBaseStateHolder> Holder>
class MiniGamesBaseGameStateManager : public MiniGameMachine {
 public:
  void Describe(Fields& fields) override { fields.Require("miniGameData", miniGameData); }

  /// In the order of play; collected on first use.
  std::vector<Step>& MiniGameStates() {
    if (miniGameStates.empty()) CollectLevelData();
    return miniGameStates;
  }

  Holder miniGameData;

 protected:
  virtual void CollectLevelData() {}
  virtual StateType GetGameType(Step step) const = 0;

  std::vector<Step> miniGameStates;

 private:
  int StepCount() override { return static_cast<int>(MiniGameStates().size()); }
  StateType StepAt(int index) override { return GetGameType(MiniGameStates().at(index)); }
};
