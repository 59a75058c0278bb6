#pragma once

#include "game/battle/competitors.h"

class MiniGameChooseBattleLikeCalculator {
 public:
  /// Sets her total to the likes of every button of the current battle that carries one of the picks. The player gets
  /// 10 to 49 more, at random.
  static void CalculateCharacterLikeCount(ChooseBattleCharacterData& characterData,
                                          const std::vector<BattleOption>& characterCurrentUpgrades, bool isPlayer);
  /// The same with the picks that she has recorded.
  static void CalculateCharacterLikeCount(ChooseBattleCharacterData& characterData, bool isPlayer) {
    CalculateCharacterLikeCount(characterData, characterData.characterChooseOption.GetUpgrades(), isPlayer);
  }
};

/// A tie is the player's.
inline bool PlayerWins(const ChooseBattleCharacterData& ai, const ChooseBattleCharacterData& player) {
  return player.characterTotalLikeCount >= ai.characterTotalLikeCount;
}
