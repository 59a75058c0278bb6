#pragma once

#include "game/battle/options.h"

/// A competitor's pick of each kind; null where she has none.
struct CharacterChooseOption {
  /// Records the pick in place of the last one of its kind. Throws `std::out_of_range` for one of no known kind.
  void GetChooseType(const BattleOption& enumType);
  /// Those that are set.
  std::vector<BattleOption> GetUpgrades() const;

  BattleOption hairChoose, propsChoose, makeUpChoose, lipsChoose, clothesChoose;
};

/// A competitor. Her picks and likes are those of the battle being played, and are never saved.
class ChooseBattleCharacterData : public DataAsset {
 public:
  void Describe(Fields& fields) override;
  void AddLikes(int point) { characterTotalLikeCount += point; }
  void ResetData();

  std::shared_ptr<Sprite> avatar;
  std::string characterName = "Name";
  int characterTotalLikeCount = 0;
  CharacterChooseOption characterChooseOption;
};

using Competitor = std::shared_ptr<ChooseBattleCharacterData>;

/// The two who meet in a battle.
struct CompetitorStartScreenData {
  void Describe(Fields& fields);

  Competitor playerData;
  Competitor aiData;
};

/// The faces that go by while an opponent is looked for.
class CompetitorScreenProfiles : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("competitorProfiles", competitorProfiles); }
  /// One at random that is none of `avoided`; any of them when there is no such one, and null when there are none.
  Competitor Draw(const std::vector<Competitor>& avoided = {}) const;

  std::vector<Competitor> competitorProfiles;
};
