/*
 * Runs the step that plucks the old lashes with the tweezer: the eye is closed, the tool is
 * activated, and on exit the lashes are hidden.
 */
#include "game/treatment/removing.h"

#include "framework/events/events.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/remover.h"

namespace {

void HideOldLashes(const Eyelash& eyelash) {
  eyelash.EyelashDataHolder().eyelashRemovingData.removableEyelashHolder->SetActive(false);
}

}  // namespace

void VelmoraRemovingEyelashState::StartState() {
  VelmoraBothEyesState::StartState();
  KZ_Events_Game_GameRemovingEyelashStateStarted::Send();
  Timelines().CloseEye();
  SetToolCamera(ToolType::RemoverTweezer, 0.5f);
  PrepareToolForTargetEye(*Holder().ToolRemoverTweezer);
  SwitchOn(*Holder().removingState);
  Holder().ToolRemoverTweezer->ActiveTheTool();
}

void VelmoraRemovingEyelashState::OnExit() {
  VelmoraBothEyesState::OnExit();
  Holder().ToolRemoverTweezer->DeactivateTheTool();
  // Hides the whole holder, so lashes the player left behind go too.
  HideOldLashes(GetTargetEyelash());
  SwitchOffLater(*Holder().removingState, 1);
}

Action VelmoraRemovingEyelashState::SetOtherEyeFromTargetEye(Eyelash&, Eyelash& otherEye) {
  // Needs nothing from the first eye, because the end result is the same whatever was plucked
  // there.
  return [eye = Ref(otherEye)] { HideOldLashes(*eye); };
}
