#pragma once

#include "game/treatment/base_state.h"

/// Follows the last step: she admires the result, the camera flashes, and the level is won.
class VelmoraEndState : public VelmoraBaseState {
 public:
  /// The pose step ended with its photo, so she has been admired enough.
  static inline bool isPhotoButtonClicked = false;

  void OnEnter() override { ShowAd({this, &VelmoraEndState::StartState}); }
  void OnExit() override {}
  void OnMiniGameCompleted() override {}
  VelmoraStates GetStateEnum() const override { return VelmoraStates::None; }

 private:
  std::string GetAdLocation() const override { return "EndLevel"; }
  void StartState() override;
  void SetStateBarInProgress() override {}
  void SetStateBarFinish() override {}
  void SendMiniGameStartEvent() override {}
  void SendMiniGameCompleteEvent() override {}

  Routine Finish(bool afterPhoto);
};
