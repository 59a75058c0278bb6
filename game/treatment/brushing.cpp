/*
 * Runs the brushing of one eye. The sticker and the brush are bound first, the brush goes live a
 * second after the start, and its completion signal asks the manager for the next state. Leaving
 * puts the tool away at once.
 */
#include "game/treatment/brushing.h"

#include "framework/events/events.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/tools/lash_brush.h"
#include "game/tools/tool_hints.h"
#include "platform/animation/animator.h"

void VelmoraBrushingState::InitState() {
  VelmoraBothEyesState::InitState();
  Holder().sticker.Select(TargetEye());
  sticker = Holder().sticker.Selected();
  _toolEyelashBrush = Holder().toolEyelashBrush;
}

void VelmoraBrushingState::SubscribeEvents() {
  VelmoraBothEyesState::SubscribeEvents();
  Holder().toolEyelashBrush->BrushCompleted.Connect(this, [this] { Manager().NextState(1, 1); });
}

void VelmoraBrushingState::UnsubscribeEvents() {
  VelmoraBothEyesState::UnsubscribeEvents();
  // The kept reference is empty until InitState has run, so it is tested before its signal is
  // touched.
  if (_toolEyelashBrush) _toolEyelashBrush->BrushCompleted.Disconnect(this);
}

void VelmoraBrushingState::StartState() {
  VelmoraBothEyesState::StartState();
  KZ_Events_Game_GameBrushingStateStarted::Send();
  SetToolCamera(ToolType::EyelashBrusher, 1);
  Timelines().CloseEye();
  PrepareToolForTargetEye(*_toolEyelashBrush);
  SwitchOn(sticker->Owner());
  After(1, [this] {
    SwitchOn(*Holder().brushingState);
    _toolEyelashBrush->ActiveTheTool();
  });
}

void VelmoraBrushingState::ShowUi() { ToolProgress::ShowEmpty(); }

void VelmoraBrushingState::HideUi() { ToolProgress::Hide(); }

void VelmoraBrushingState::OnExit() {
  Client().CharacterAnimator->characterAnimator().SetEnabled(true);
  VelmoraBothEyesState::OnExit();
  sticker->SetTrigger("Remove");
  _toolEyelashBrush->DeactivateTheTool();
  // Both objects stay on for another second, which leaves the sticker time to act on its trigger.
  SwitchOffLater(*Holder().brushingState, 1);
  SwitchOffLater(sticker->Owner(), 1);
  PlaySparkleParticle();
}

// The tangle is set to a fixed 0 and not copied, so running this on an eye already brushed does no
// harm.
Action VelmoraBrushingState::SetOtherEyeFromTargetEye(Eyelash&, Eyelash& otherEye) {
  return [eye = Ref(otherEye)] { eye->SetTangle(0); };
}
