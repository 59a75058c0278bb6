#pragma once

#include "game/battle/options.h"
#include "game/screens/choose_bar.h"

/// Puts a pick on the model, records it for the scoring, and offers the okay button.
class MiniGameChooseBattleBaseChooseObjectReceiver
    : public UpgradeChooseBarReceiver<MiniGameChooseBattleBaseUpgradeTypeEnum> {
 public:
  void OnObjectSelected(BattleOption selectedObject) override;
};

/// The same for what is worn on the skin: it takes its last pick off first.
class ChooseBattleOverlayReceiver : public MiniGameChooseBattleBaseChooseObjectReceiver {
 public:
  void OnObjectSelected(BattleOption selectedObject) override;

 private:
  int lastReservedCount = 0;
};

class MiniGameChooseBattleMakeUpChooseObjectReceiver : public ChooseBattleOverlayReceiver {};
class MiniGameChooseBattleLipsChooseObjectReceiver : public ChooseBattleOverlayReceiver {};
