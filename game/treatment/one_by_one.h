#pragma once

#include "game/treatment/base_state.h"

/// Up to three single pieces are picked, dipped in glue and set on the lash line.
class VelmoraOneByOneExtensionState : public VelmoraBothEyesState {
 public:
  void OnExit() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "OneByOneExtentionStarted"; }
  void StartState() override;
  void ListenToBar(bool listening) const;
};
