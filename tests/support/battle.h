#pragma once

#include "game/battle/battle_levels.h"
#include "game/battle/option_bar.h"
#include "tests/support/beautician.h"

/// Whether a battle is showing, or on its way.
bool IsInBattle();

/// Plays the battle on from whatever screen of it is showing, dialogs and ads included, until the next level has
/// loaded. She picks the best options that need no video, and declines the one that doubles the reward. Gives false,
/// having done nothing, when the player is not in a battle.
bool PlayBattle(Player& player);

/// The cards of the step that is being played, the most liked first; none between steps.
std::vector<MiniGameChooseBattleBaseChooseBarButton*> BattleCards();

/// The same start with the battles among the levels.
PlayerStart WithBattles(PlayerStart start = {});

/// A player whose saves bring her to a battle.
class Stylist : public Beautician {
 public:
  /// `battle` is an index into the table of battles. A test that is no playtest may name a table in place of the
  /// funnel's.
  explicit Stylist(int battle, const PlayerStart& start = {}, const std::string& battles = "");

  void WaitFor(ChooseBattleStates step);
  MiniGameChooseBattleBaseChooseBarButton& CardOf(const std::string& option) const;
  void Pick(const std::string& option) { TapOn(CardOf(option).Owner()); }
  void Okay() { TapOn("GamePlayScreen/Okay"); }
  float TimeLeft() const;
  const std::string& Reads(const std::string& path) const;

  int place = 0;  ///< Of the battle in the order of levels.
};
