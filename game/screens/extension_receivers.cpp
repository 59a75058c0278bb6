/*
 * Turns a pick on an extension bar into a tool at work. A strip goes to the adder tweezers and a
 * single piece to the ring, and in both cases the bar is hidden first.
 */
#include "game/screens/extension_receivers.h"

#include "framework/events/events.h"
#include "game/tools/adder.h"
#include "game/tools/ring.h"
#include "game/treatment/treatment.h"

void EyelashChooseObjectReceiver::Describe(Fields& fields) {
  fields.Require("extensionUpgradeType", extensionUpgradeType);
  fields.Require("adderTweezer", adderTweezer);
}

void EyelashChooseObjectReceiver::HideChoice() {
  KZ_Events_HideUIItemEvent::Send(kBar);
  UIEvents::HideReminderUI.Emit(ToolType::AdderTweezer);
}

void EyelashChooseObjectReceiver::OnObjectSelected(int id) {
  HideChoice();
  adderTweezer->ActiveTheTool();
  adderTweezer->selectedExtensionIndex = id;
  // For an id that matches no strip, the tweezers still come in and keep the id, but no object is
  // selected for them.
  if (const auto extension = GetUpgrade(id)) adderTweezer->SelectObject(*extension);
  SetEnabled(false);
}

std::shared_ptr<const ExtensionUpgradeType> EyelashChooseObjectReceiver::GetUpgrade(int id) const {
  // The match is on each strip's own `index`, not its position in the list, and the first match
  // wins.
  const auto found = std::ranges::find(extensionUpgradeType, id, &ExtensionUpgradeType::index);
  return found == extensionUpgradeType.end() ? nullptr : *found;
}

// Unlike the strip's receiver, this one stays enabled, so it can take a pick for each piece until
// the eye has them all.
void EyelashPieceChooseObjectReceiver::OnObjectSelected(int id) {
  Tool_Ring& ring = *Treatment().ToolRing;
  // The bar can still be pressed while it slides away.
  if (ring.pickedEyelashPiece || ring.addedPieceCount == Tool_Ring::kPiecesPerEye) return;
  KZ_Events_HideUIItemEvent::Send(kBar);
  ring.CreateSelectedPiece(id);
  ring.ActiveTheTool(nullptr);
}
