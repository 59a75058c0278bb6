#pragma once

#include "game/screens/choose_bar.h"
#include "game/treatment/base_state.h"

/// The player picks a pose and takes her photo. Only the photo button ends this step.
class VelmoraEndLevelPoseState : public VelmoraBaseState {
 public:
  void OnExit() override;

 private:
  std::string GetAdLocation() const override { return "EndLevelPoseStarted"; }
  void StartState() override;
  void OnButtonClicked(const std::string& buttonID) override;
};

class EndLevelPoseObjectReceiver : public ChooseObjectReceiver<EyelashUIChooseBarControl> {
 public:
  void OnObjectSelected(int option) override;

 private:
  bool _init = false;
};
