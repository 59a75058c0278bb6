/*
 * Runs the step in which single lash pieces are set on the target eye, and copies the result to
 * the other eye. `StartState` brings in the ring, the finger, the choice bar and the spots on the
 * lash line; the bar's receiver listens only between start and exit. `OnExit` takes the helpers
 * away but leaves the spots in place.
 */
#include "game/treatment/one_by_one.h"

#include "framework/events/events.h"
#include "game/character/timelines.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/screens/extension_receivers.h"
#include "game/tools/ring.h"

namespace {

using OneByOne = VelmoraOneByOneExtensionState;

constexpr float kLingerSeconds = 0.995f;

EyelashRingStateData& RingData(const Eyelash& eyelash) { return eyelash.EyelashDataHolder().EyelashRingStateData; }
EyelashPieceColliderHolder& Spots(const Eyelash& eyelash) { return *RingData(eyelash).eyelashPieceColliderHolder; }

}  // namespace

void OneByOne::StartState() {
  VelmoraBothEyesState::StartState();
  Timelines().CloseEye();
  SetToolCamera(ToolType::OneByOneAdderTweezer, 0.5f);
  PrepareToolForTargetEye(*Holder().ToolRing);
  Holder().fingerWithRing->MoveIn(TargetEye(), *RingData(GetTargetEyelash()).fingerPosition);
  SwitchOn(*Holder().ringState);
  ListenToBar(true);
  KZ_Events_ShowUIItemEvent::Send(EyelashPieceChooseObjectReceiver::kBar);
  ShowOkayButton();
  Spots(GetTargetEyelash()).Owner().SetActive(true);
}

void OneByOne::ListenToBar(bool listening) const {
  Holder().ringState->RequireComponent<EyelashPieceChooseObjectReceiver>().SetEnabled(listening);
}

void OneByOne::OnExit() {
  VelmoraBothEyesState::OnExit();
  // Hides the dots alone. Their holder stays active, since switching it off would take everything
  // under it out of sight.
  for (const auto& spot : Spots(GetTargetEyelash()).eyelashPieceColliders) spot->dots->SetActive(false);
  ListenToBar(false);
  Holder().ToolRing->DeactivateTheTool();
  Holder().fingerWithRing->MoveOut();
  KZ_Events_HideUIItemEvent::Send(EyelashPieceChooseObjectReceiver::kBar);
  // Delayed, so that the ring and the finger have time to leave.
  SwitchOffLater(*Holder().ringState, kLingerSeconds);
}

Action OneByOne::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  // Reads the spots when the action runs, and pairs them by index. Both eyes need their spots in
  // the same order, and the other eye at least as many.
  return [from = Ref(Spots(currentEye)), to = Ref(Spots(otherEye))] {
    to->Owner().SetActive(true);
    for (size_t i = 0; i < from->eyelashPieceColliders.size(); ++i) {
      to->eyelashPieceColliders.at(i)->Imitate(*from->eyelashPieceColliders[i]);
    }
  };
}
