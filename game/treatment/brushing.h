#pragma once

#include "game/treatment/base_state.h"

/// A gel pad goes under her shut eye, and her tangled lashes are brushed straight.
class VelmoraBrushingState : public VelmoraBothEyesState {
 public:
  void InitState() override;
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "BrushingStarted"; }
  void StartState() override;
  void ShowUi() override;
  void HideUi() override;

  Ref<Animator> sticker;
  Ref<Tool_EyelashBrush> _toolEyelashBrush;
};
