/*
 * Brings the curler to the target eye without a delay and opens her eyes. Leaving puts the tool
 * away at once, while its scene objects stay a second longer.
 */
#include "game/treatment/curling.h"

#include "game/character/timelines.h"
#include "game/tools/curler.h"
#include "game/tools/tool_hints.h"

void VelmoraCurlingState::StartState() {
  VelmoraBothEyesState::StartState();
  SetToolCamera(ToolType::Curler, 0.5f);
  PrepareToolForTargetEye(*Holder().ToolLashCurler);
  SwitchOn(*Holder().curlingState);
  Holder().ToolLashCurler->ActiveTheTool();
  Timelines().OpenEye();
}

void VelmoraCurlingState::HideUi() { ToolProgress::Hide(); }

void VelmoraCurlingState::OnExit() {
  VelmoraBothEyesState::OnExit();
  Holder().ToolLashCurler->DeactivateTheTool();
  SwitchOffLater(*Holder().curlingState, 1);
}

// The curl is copied as lash shapes, so nothing of the curler itself is needed.
Action VelmoraCurlingState::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return CopyOfShapes(currentEye, otherEye);
}
