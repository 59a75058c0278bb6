/*
 * Declares the four make-up steps, which share the tool handling of `VelmoraMakeUpBaseState` and
 * add their own tools, bars and scores. The eyeliner and eyeshadow steps are also
 * `IVelmoraBothEyesState`, so they can hand out an action that repeats the work on the other eye.
 * Glitter and lipstick have no such action.
 */
#pragma once

#include "game/treatment/make_up_base.h"

/// One swipe draws the line. The okay button finishes it sooner.
class VelmoraEyelinerMakeUp : public VelmoraMakeUpBaseState, public IVelmoraBothEyesState {
 public:
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  float GetSuccessRatio() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;
  // Nothing to do here: the tool is put away in `OnExit`.
  void DeactivateStateForSkipping() override {}

 private:
  std::string GetAdLocation() const override { return "EyelinerStarted"; }
  void StartState() override;
  void ClearMakeUp() override;

  // Looked up on each call and dereferenced unchecked, so the scene must supply both the holder
  // and the tool.
  ToolEyeliner& Eyeliner() const { return *Holder().eyelidMakeUpStateHolder->eyelinerTool; }
  Coat Line() const;
  void SetToEyelinerTool();
  void OnEyelinerComplete();
};

/// A shade for the lid and then one for its inner corner, each ended by the okay button.
class VelmoraEyeshadowMakeUp : public VelmoraMakeUpBaseState, public IVelmoraBothEyesState {
 public:
  void OnExit() override;
  float GetSuccessRatio() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;
  void DeactivateStateForSkipping() override {}

 private:
  std::string GetAdLocation() const override { return "EyeshadowStarted"; }
  void StartState() override;
  void ClearMakeUp() override;

  Coat EyelidShade() const;
  Coat InnerShade() const;
  // These four run in the order they are declared, with an interstitial between the second and the
  // third. The fourth asks for the next step.
  void SetToEyeShadowTool();
  void OnEyeShadowComplete();
  void SetToSmallEyeShadowTool();
  void OnEyeShadowInsideCompleted();
};

/// Only shows the bar: `GlitterSelectionReceiver` does the rest.
class VelmoraGlitterMakeUp : public VelmoraMakeUpBaseState {
 public:
  // Static, so a listener can connect without having the step object, which may not exist yet.
  static inline Signal<bool> IsGlitterMakeUpStateEntered;

  void OnExit() override;

 private:
  std::string GetAdLocation() const override { return "GlitterStarted"; }
  void StartState() override;
  void HideUi() override;
  void OnGlitterComplete();
};

class VelmoraLipsMakeUp : public VelmoraMakeUpBaseState {
 public:
  void OnExit() override;
  float GetSuccessRatio() override;

 private:
  std::string GetAdLocation() const override { return "LipstickStarted"; }
  void StartState() override;
  void ClearMakeUp() override;

  Coat Lipstick() const;
};
