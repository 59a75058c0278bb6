#pragma once

#include "framework/core/config_users.h"
#include "framework/core/singleton.h"

enum class ABCheck { TwoEyes, BattleRV, SkipLevel, LevelFunnel, ChooseMechanics, Gld_changes };

/// Says which tests this player takes part in, by the publisher's remote flags.
class ABTestControl : public ConfigUser<KZ_Patterns_SingletonMono<ABTestControl>> {
 public:
  void Describe(Fields& fields) override;

  bool IsThisPartOfTheTest(ABCheck abCheck) const;
  /// For `LevelFunnel`, the index of this player's funnel; a preset one until the configuration has arrived.
  int GetABVersion(ABCheck aBCheck);
  void UpdateConfigData() override { _isInitialized = true; }

  // The answers for flags that the remote configuration lacks.
  bool two_eyes = false;
  bool choose_mechanic = false;
  bool gld_changes = false;
  bool skip_client = false;

  int ChooseBattleIndex = 2;
  int gld_changesIndex = 1;
  int levelFunnelBeforeInit = 0;
  int LevelFunnel = 0;  ///< The last funnel chosen other than the control one.

 private:
  void UseThisInsteadOfAwake() override { GetABVersion(ABCheck::LevelFunnel); }
  bool ReadFlag(ABCheck abCheck) const;
  int ChooseLevelFunnel();

  bool _isInitialized = false;
};
