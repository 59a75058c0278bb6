#pragma once

#include "game/treatment/base_state.h"

/// The lashes that she came in with are pulled off with the tweezers.
class VelmoraRemovingEyelashState : public VelmoraBothEyesState {
 public:
  void OnExit() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "RemovingEyelashStarted"; }
  void StartState() override;
};
