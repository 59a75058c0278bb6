/*
 * Answers a pick from an options bar by updating the model, the player's record and the okay
 * button in turn; skin options also swap their texture slots.
 */
#include "game/battle/receivers.h"

#include "framework/events/events.h"
#include "game/battle/battle.h"
#include "game/screens/buttons.h"

void MiniGameChooseBattleBaseChooseObjectReceiver::OnObjectSelected(BattleOption selectedObject) {
  const MiniGameChooseBattleGameStateManager& manager = Battle();
  if (const Ref<SceneObject> defaultObject = manager.GetChooseBattleStateData().defaultObject)
    defaultObject->SetActive(false);
  for (const auto& item : manager.GetChooseBattleStateObjects()) item->ShowIfPicked(selectedObject);
  manager.chooseBattleLevelData().levelStartScreenData.playerData->characterChooseOption.GetChooseType(selectedObject);
  KZ_Events_ShowUIItemEvent::Send(OkayButton::ID);
  UpgradeChooseBarReceiver::OnObjectSelected(selectedObject);
}

void ChooseBattleOverlayReceiver::OnObjectSelected(BattleOption selectedObject) {
  MiniGameChooseBattleBaseChooseObjectReceiver::OnObjectSelected(selectedObject);
  MiniGameChooseBattleCharacter& character = *Battle().miniGameData.character;
  // A reference cast throws for an option that is no make-up, before any slot is touched.
  const auto& makeUp = dynamic_cast<const IMakeUpUpgrade&>(*selectedObject);
  // Clears as many slots as the previous pick reserved; before the first pick the count is 0.
  for (int i = 0; i < lastReservedCount; ++i) character.FaceTextureDataProvider().ClearSlotFromLast();
  character.SetMakeUpUpgrade(makeUp);
  lastReservedCount = makeUp.GetMakeUpSlots().size();
}
