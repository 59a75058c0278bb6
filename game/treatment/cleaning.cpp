/*
 * Cleans one eye with two tools in a row. The spray's completion swaps it for the brush, and the
 * brush's completion asks the manager for the next state. Dirt and bubbles are shown at the start
 * and hidden on leaving, and the shared scene objects go off a second later.
 */
#include "game/treatment/cleaning.h"

#include "framework/events/events.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/cleaning_brush.h"
#include "game/tools/cleaning_spray.h"
#include "game/tools/tool_hints.h"

void VelmoraCleaningState::InitState() {
  VelmoraBothEyesState::InitState();
  _toolCleaningSpray = Holder().ToolCleaningSpray;
  _toolCleaningBrush = Holder().toolCleaningBrush;
}

void VelmoraCleaningState::SubscribeEvents() {
  VelmoraBothEyesState::SubscribeEvents();
  Holder().ToolCleaningSpray->colliderToolCleaningSpray->Completed.Connect(this,
                                                                           &VelmoraCleaningState::OnSprayCompleted);
  Holder().toolCleaningBrush->cleaningBrushCollider->Completed.Connect(this, [this] { Manager().NextState(0.5f, 1); });
}

void VelmoraCleaningState::UnsubscribeEvents() {
  VelmoraBothEyesState::UnsubscribeEvents();
  // Either reference is still empty if InitState has not run, so each is tested on its own.
  if (_toolCleaningSpray) _toolCleaningSpray->colliderToolCleaningSpray->Completed.Disconnect(this);
  if (_toolCleaningBrush) _toolCleaningBrush->cleaningBrushCollider->Completed.Disconnect(this);
}

void VelmoraCleaningState::StartState() {
  VelmoraBothEyesState::StartState();
  KZ_Events_Game_GameCleaningStateStarted::Send();
  PrepareToolForTargetEye(*_toolCleaningSpray);
  PrepareToolForTargetEye(*_toolCleaningBrush);
  SetToolCamera(ToolType::CleaningSpray, 1);
  Timelines().CloseEye();
  ShowGrime(true);
  // The spray waits 1 second, as long as the camera blend started above takes.
  After(1, [this] {
    SwitchOn(*Holder().cleaningState);
    _toolCleaningSpray->ActiveTheTool();
  });
}

// Switches dirt and bubbles together, on the target eye only; the other eye's are left as they
// are.
void VelmoraCleaningState::ShowGrime(bool shown) const {
  const EyelashCleaningData& data = GetTargetEyelash().EyelashDataHolder().eyelashCleaningData;
  data.dirtyThings->SetActive(shown);
  data.cleaningBubbles->SetActive(shown);
}

void VelmoraCleaningState::OnSprayCompleted() {
  Log::Info("Cleaning:Spray completed");
  _toolCleaningSpray->DeactivateTheTool();
  _toolCleaningBrush->ActiveTheTool();
}

void VelmoraCleaningState::HideUi() { ToolProgress::Hide(); }

void VelmoraCleaningState::OnExit() {
  VelmoraBothEyesState::OnExit();
  ShowGrime(false);
  // Both tools are put away, since which one is active depends on whether the spray had completed.
  _toolCleaningBrush->DeactivateTheTool();
  _toolCleaningSpray->DeactivateTheTool();
  PlaySparkleParticle();
  SwitchOffLater(*Holder().cleaningState, 1);
}

Action VelmoraCleaningState::SetOtherEyeFromTargetEye(Eyelash&, Eyelash& otherEye) {
  // Captures only the other eye, not this step, because the copy may run when the step has gone.
  return [eye = Ref(otherEye)] {
    eye->velmoraCharacter->CleanScar();
    eye->EyelashDataHolder().eyelashCleaningData.dirtyThings->SetActive(false);
  };
}
