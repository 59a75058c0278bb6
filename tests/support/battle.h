#pragma once

#include "game/battle/option_bar.h"
#include "tests/support/player.h"

/// Whether a battle is showing, or on its way.
bool IsInBattle();

/// Plays the battle on from whatever screen of it is showing, dialogs and ads included, until the next level has
/// loaded. She picks the best options that need no video, and declines the one that doubles the reward. Gives false,
/// having done nothing, when the player is not in a battle.
bool PlayBattle(Player& player);

/// The cards of the step that is being played, the most liked first; none between steps.
std::vector<MiniGameChooseBattleBaseChooseBarButton*> BattleCards();
