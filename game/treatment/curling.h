#pragma once

#include "game/treatment/base_state.h"

/// She opens her eyes, and the curler is held on her lashes until it has finished.
class VelmoraCurlingState : public VelmoraBothEyesState {
 public:
  void OnExit() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "CurlingStarted"; }
  void StartState() override;
  void HideUi() override;
};
