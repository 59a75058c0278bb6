/*
 * Rates a competitor by adding up the likes of the battle's buttons that match her picks.
 */
#include "game/battle/scoring.h"

#include "game/battle/battle.h"
#include "platform/base/random.h"

void MiniGameChooseBattleLikeCalculator::CalculateCharacterLikeCount(
    ChooseBattleCharacterData& characterData, const std::vector<BattleOption>& characterCurrentUpgrades,
    bool isPlayer) {
  constexpr int kLeastBonus = 10, kBonusEnd = 50;
  characterData.characterTotalLikeCount = 0;
  for (const auto& step : Battle().chooseBattleLevelData().miniGamesStateList) {
    for (const ButtonSprites& button : step.buttons) {
      // The count serves as a yes or no, so a pick listed twice scores a button once.
      if (std::ranges::count(characterCurrentUpgrades, button.optionsEnums))
        characterData.AddLikes(button.optionsLikeCounts);
    }
  }
  if (isPlayer) characterData.AddLikes(Random::Range(kLeastBonus, kBonusEnd));
}
