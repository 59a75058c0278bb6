#pragma once

#include "game/treatment/base_state.h"

/// A strip of extensions is picked and laid along the lid, in place of her own lashes. It scores well only if it is
/// the one that she asked for.
class VelmoraAddEyelashState : public VelmoraBothEyesState {
 public:
  void InitState() override;
  void OnExit() override;
  float GetSuccessRatio() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;
  void DeactivateStateForSkipping() override;

 private:
  std::string GetAdLocation() const override { return "AddingExtentionsStarted"; }
  void StartState() override;
  void ShowUi() override;
  void HideUi() override;

  Tool_AdderTweezer& Tweezers() const { return *Holder().ToolAdderTweezer; }
  /// Throws `DataError` when the level names none.
  const ExtensionUpgradeType& Wanted() const;
  bool HasBar() const { return !Settings(VelmoraStates::AddingState).dontShowTheExtensionChooseBar; }
};
