#pragma once

#include "game/battle/battle_levels.h"
#include "game/battle/character.h"

/// Makes the model as the opponent has dressed her.
class CharacterAIHelper {
 public:
  /// A copy below `parent`, turned about and without her default items.
  static MiniGameChooseBattleCharacter& CreateFrom(const MiniGameChooseBattleCharacter& character, SceneObject& parent);
  /// Cleans her face, gives her the opponent's picks, and lets her idle.
  static void SetUp(MiniGameChooseBattleCharacter& character);
};

/// For an opponent's model that waits in the scene, in place of a copy: she dresses when her portrait is taken.
class MiniGameChooseBattleAICharacter : public MiniGameChooseBattleCharacter {
 public:
  void Describe(Fields& fields) override;
  void PrepareShooting() override;

  /// For a scene without a battle under way: a table of battles, of which she is the opponent in the one that is due.
  std::shared_ptr<const MiniGameChooseBattleLevelDataHolder> battles;

 private:
  /// The battle whose opponent she is.
  const ChooseBattleLevelData& Opposed() const;
};
