/*
 * Files a competitor's picks by kind and draws faces for the shuffle. The dynamic type of an
 * option decides which field it fills, so one competitor holds at most one pick of each kind.
 * GetUpgrades hands back the filled fields for others to put on.
 */
#include "game/battle/competitors.h"

#include "framework/core/collections.h"
#include "platform/render/sprite.h"

namespace {

template <class Kind>
bool Is(const BattleOption& option) {
  // A null option casts to null and so matches no kind; GetChooseType then throws for it.
  return dynamic_cast<const Kind*>(option.get());
}

}  // namespace

void CharacterChooseOption::GetChooseType(const BattleOption& enumType) {
  if (Is<MiniGameChooseBattleClothesUpgradeTypeEnum>(enumType)) {
    clothesChoose = enumType;
  } else if (Is<MiniGameChooseBattleHairUpgradeTypeEnum>(enumType)) {
    hairChoose = enumType;
  } else if (Is<MiniGameChooseBattleLipsUpgradeTypeEnum>(enumType)) {
    lipsChoose = enumType;
  } else if (Is<MiniGameChooseBattleMakeUpUpgradeTypeEnum>(enumType)) {
    makeUpChoose = enumType;
  } else if (Is<MiniGameChooseBattlePropsUpgradeTypeEnum>(enumType)) {
    propsChoose = enumType;
  } else {
    throw std::out_of_range("enumType is of no kind that a battle has");
  }
}

std::vector<BattleOption> CharacterChooseOption::GetUpgrades() const {
  // The order is fixed, whatever order the picks were made in: make-up comes before lips, for
  // instance.
  std::vector picks{hairChoose, propsChoose, makeUpChoose, lipsChoose, clothesChoose};
  std::erase(picks, nullptr);
  return picks;
}

void ChooseBattleCharacterData::Describe(Fields& fields) {
  fields.Add("avatar", avatar);
  fields.Add("characterName", characterName);
}

void ChooseBattleCharacterData::ResetData() {
  characterChooseOption = {};
  characterTotalLikeCount = 0;
}

void CompetitorStartScreenData::Describe(Fields& fields) {
  fields.Require("playerData", playerData);
  fields.Require("aiData", aiData);
}

Competitor CompetitorScreenProfiles::Draw(const std::vector<Competitor>& avoided) const {
  if (competitorProfiles.empty()) return nullptr;
  std::vector<Competitor> others = competitorProfiles;
  // Profiles are compared by pointer, so only the very same asset is struck out. With profiles A,
  // B and C, avoiding A and C leaves B; avoiding all three makes the draw fall back on the whole
  // list.
  for (const Competitor& profile : avoided) std::erase(others, profile);
  return KZ_Utility_CollectionHelper::GetRandomItem(others.empty() ? competitorProfiles : others);
}
