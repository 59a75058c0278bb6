#pragma once

// What there is to pick in a battle. Options are the same only when they are the same asset.

#include "game/common/upgrade_kinds.h"

class MiniGamesBaseUpgradeTypeEnum : public UpgradeTypeEnum {};

class MiniGameChooseBattleBaseUpgradeTypeEnum : public MiniGamesBaseUpgradeTypeEnum {
 public:
  void Describe(Fields& fields) override;

  std::vector<std::shared_ptr<Sprite>> enumSprite;  ///< The layers of its picture, the lowest first.
};

using BattleOption = std::shared_ptr<const MiniGameChooseBattleBaseUpgradeTypeEnum>;

// These three switch objects of the character on.
class MiniGameChooseBattleHairUpgradeTypeEnum : public MiniGameChooseBattleBaseUpgradeTypeEnum {};
class MiniGameChooseBattleClothesUpgradeTypeEnum : public MiniGameChooseBattleBaseUpgradeTypeEnum {};
class MiniGameChooseBattlePropsUpgradeTypeEnum : public MiniGameChooseBattleBaseUpgradeTypeEnum {};

/// One overlay of the face.
struct ChooseBattleMakeUpSlotData {
  void Describe(Fields& fields);

  std::shared_ptr<Texture> albedoTexture;
  Color emissionColor = kBlack;
};

/// An option that is worn on the skin.
class IMakeUpUpgrade {
 public:
  /// The lowest first.
  virtual std::vector<ChooseBattleMakeUpSlotData> GetMakeUpSlots() const = 0;

 protected:
  ~IMakeUpUpgrade() = default;
};

class MiniGameChooseBattleMakeUpUpgradeTypeEnum : public MiniGameChooseBattleBaseUpgradeTypeEnum,
                                                  public IMakeUpUpgrade {
 public:
  void Describe(Fields& fields) override;
  std::vector<ChooseBattleMakeUpSlotData> GetMakeUpSlots() const override { return layers; }

  std::vector<ChooseBattleMakeUpSlotData> layers;
};

class MiniGameChooseBattleLipsUpgradeTypeEnum : public MiniGameChooseBattleBaseUpgradeTypeEnum, public IMakeUpUpgrade {
 public:
  void Describe(Fields& fields) override;
  std::vector<ChooseBattleMakeUpSlotData> GetMakeUpSlots() const override { return {lipsData}; }

  ChooseBattleMakeUpSlotData lipsData;
};
