/*
 * Swaps the kind of a tool, covering the change with a short flight of its model. Upgrade either
 * changes the parts at once or starts a routine that blocks taps, sends the model out, changes the
 * parts halfway and brings the model back. IsChanging and gfxLastPosition mark a swap under way,
 * and EndSwap clears both, whether the routine gets to its end or the object is disabled first.
 */
#include "game/tools/upgrader.h"

#include "framework/events/events.h"
#include "game/screens/buttons.h"
#include "game/tools/mover.h"
#include "game/tools/upgrade_items.h"
#include "platform/tween/motions.h"

void ToolUpgrader::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Add("isUpgradeForStartPosition", isUpgradeForStartPosition);
  fields.Add("upgradeTime", upgradeTime);
}

void ToolUpgrader::Upgrade(const UpgradeKind& kind) {
  if (!IsActiveAndEnabled()) return UpgradeItems(kind);
  if (!IsChanging) StartRoutine(DoUpgradeRoutine(kind));
}

void ToolUpgrader::UpgradeItems(const UpgradeKind& kind) {
  if (auto* controller = Owner().GetComponent<ToolUpgradeItemController>()) controller->UpgradeItems(kind);
}

void ToolUpgrader::SetToolMovementCanTap(bool canTap) {
  for (ToolMovementBase* mover : Owner().GetComponents<ToolMovementBase>()) mover->canTap = canTap;
}

Routine ToolUpgrader::DoUpgradeRoutine(UpgradeKind kind) {
  const float half = upgradeTime / 2;
  const bool okayWasShown = bool(KZ_Events_GetUIElement::Send(OkayButton::ID).uiElement);
  Tool->canTap = false;
  SetToolMovementCanTap(false);
  IsChanging = true;
  if (Tool->IsActivated) {
    gfxLastPosition = Model().LocalPosition();
    TweenMove(Model(), Tool->EyelashInOutToolData.outPosition->Position(), half);
  }
  co_await Wait::Seconds(half);

  // The parts change between the two halves, when the model has had its time to fly out: after
  // 0.25 seconds of the default 0.5.
  UpgradeItems(kind);
  if (isUpgradeForStartPosition && Tool->IsActivated) {
    Tool->MoveWorldManually(Tool->EyelashInOutToolData.inPosition->Position(), half, true);
  }
  // Tests the saved position and not IsActivated, so a model that flew out comes back even if the
  // tool was deactivated on the way.
  if (gfxLastPosition) TweenLocalMove(Model(), *gfxLastPosition, half);
  co_await Wait::Seconds(half);

  EndSwap();
  // The step may have ended meanwhile.
  if (!Tool->IsActivated) co_return;
  Tool->canTap = true;
  Tool->SetIsOkayButtonActivated(okayWasShown);
}

void ToolUpgrader::EndSwap() {
  if (gfxLastPosition) {
    // The tween has to go before the model is placed, or it would carry on moving it from there.
    Tweens::Kill(&Model());
    Model().SetLocalPosition(*std::exchange(gfxLastPosition, std::nullopt));
  }
  SetToolMovementCanTap(true);
  IsChanging = false;
}

void ToolUpgrader::OnDisable() {
  ToolEventsListener::OnDisable();
  if (IsChanging) EndSwap();
}

// IsChanging stays false here, so a second upgrade that is asked for before the next frame is not
// dropped.
Routine ToolUpgraderWithoutMovement::DoUpgradeRoutine(UpgradeKind kind) {
  co_await Wait::Frame();
  UpgradeItems(kind);
  if (!Tool->IsActivated) co_return;
  Tool->SetIsOkayButtonActivated(Tool->IsOkayButtonActivated());
  if (Tool->showReminderUIWithTool) UIEvents::ShowReminderUI.Emit(Tool->toolType);
}
