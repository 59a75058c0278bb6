#pragma once

#include "game/common/steps.h"
#include "game/common/upgrade_kinds.h"
#include "game/treatment/mini_game_levels.h"

class ChooseStateLevelsData;
class VeinData;

/// One step of a treatment level, with what the client wants of it. Each step reads only its own fields.
struct LevelStateData : MiniGamesBaseLevelStateData<VelmoraStates> {
  void Describe(Fields& fields);

  std::vector<UpgradeKind> upgradeTypeEnum;  ///< The mascara colours that she accepts.
  std::shared_ptr<const ExtensionUpgradeType> requiredExtensionTypeForLevel;
  std::shared_ptr<const EyelinerUpgrade> eyelinerUpgradeUpgradeTypeEnum;
  std::shared_ptr<const EyeshadowUpgrade> eyeShadowUpgradeUpgradeTypeEnum;
  std::shared_ptr<const SmallEyeShadowUpgrade> smallEyeShadowUpgradeUpgradeTypeEnum;
  std::shared_ptr<const LipstickUpgrade> lipstickUpgradeUpgradeTypeEnum;
  std::shared_ptr<const VeinData> veinData;
  std::shared_ptr<const ChooseStateLevelsData> chooseStateLevelsData;

  // With these the wanted look is taken without asking the player.
  bool dontShowTheExtensionChooseBar = false;
  bool dontShowTheEyelinerChooseBar = false;
  bool dontShowTheEyeShadowChooseBar = false;
  bool dontShowTheSmallEyeShadowChooseBar = false;
  bool dontShowTheLipstickChooseBar = false;
};

using TreatmentLevel = LevelData<LevelStateData>;

class LevelDataHolder : public MiniGamesBaseLevelDataHolder<TreatmentLevel> {};

/// Reads the funnel's VIP table during a VIP level, and its regular table otherwise.
class LevelDataProvider : public MiniGamesBaseLevelDataProvider<LevelDataHolder> {
 private:
  const LevelDataHolder& Read() const override;
  int GetCurrentProgression() const override;
};
