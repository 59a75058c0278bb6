/*
 * Declares the cleaning step, which holds a spray and a brush and moves from one to the other when
 * the first completes.
 */
#pragma once

#include "game/treatment/base_state.h"

/// Her shut eye is sprayed with foam, which is then brushed off.
class VelmoraCleaningState : public VelmoraBothEyesState {
 public:
  void InitState() override;
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "CleaningStarted"; }
  void StartState() override;
  void HideUi() override;
  void OnSprayCompleted();
  void ShowGrime(bool shown) const;

  // Both tools are filled in by InitState, and UnsubscribeEvents tests them before use.
  Ref<Tool_CleaningSpray> _toolCleaningSpray;
  Ref<Tool_CleaningBrush> _toolCleaningBrush;
};
