/*
 * Sets up the start screen from the current battle's player data and the result of an A/B test.
 */
#include "game/battle/start_screen.h"

#include "framework/services/ab_test.h"
#include "game/battle/battle.h"
#include "platform/ui/image.h"

void ChooseBattleUiStartScreen::Describe(Fields& fields) {
  fields.Require("playerAvatar", playerAvatar);
  fields.Require("rvButtons", rvButtons);
  fields.Require("normalButton", normalButton);
}

void ChooseBattleUiStartScreen::OnStart() {
  playerAvatar->sprite = Battle().chooseBattleLevelData().levelStartScreenData.playerData->avatar;
  // One flag drives both buttons, negated for the second, so exactly one is switched on.
  const bool needsVideo = ABTestControl::Instance().IsThisPartOfTheTest(ABCheck::BattleRV);
  rvButtons->SetActive(needsVideo);
  normalButton->SetActive(!needsVideo);
}
