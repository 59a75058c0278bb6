#pragma once

#include "game/battle/battle.h"

/// Shows a bar of options and the countdown, until the okay button is pressed or the time is up.
class MiniGameChooseBattleBaseState : public MiniGamesBaseState {
 public:
  void OnExit() override;

  ChooseBattleLevelStatesData levelStateData;

 protected:
  void StartState() override;
};

template <ChooseBattleStates Step>
class ChooseBattleStep : public MiniGameChooseBattleBaseState {
  std::string StateName() const override { return ChooseBattleStateName(Step); }
  std::string GetAdLocation() const override { return "ChooseBattle" + EnumName(Step); }
};

class MiniGameChooseBattleMakeUpState : public ChooseBattleStep<ChooseBattleStates::MakeUp> {};
class MiniGameChooseBattleLipsState : public ChooseBattleStep<ChooseBattleStates::Lips> {};
class MiniGameChooseBattleHairState : public ChooseBattleStep<ChooseBattleStates::Hair> {};
class MiniGameChooseBattleClothesState : public ChooseBattleStep<ChooseBattleStates::Clothes> {};
class MiniGameChooseBattlePropsState : public ChooseBattleStep<ChooseBattleStates::Props> {};

/// Decides the battle at once, lets the likes be counted on screen, and then opens the result.
class MiniGameChooseBattleEndState : public MiniGameChooseBattleBaseState {
 public:
  void OnEnter() override;
  void OnExit() override {}
  void OnMiniGameCompleted() override {}

  static void CalculateLikes();

 private:
  std::string StateName() const override { return ""; }
  std::string GetAdLocation() const override { return ""; }
  void SendMiniGameStartEvent() override {}
  void SendMiniGameCompleteEvent() override {}

  static void DoWinScreen();
  static void DoLoseScreen();
};
