/*
 * Decides which tests the player takes part in and which level funnel follows from them. Flags
 * come from the publisher, with the fields as fallbacks. The funnel is first chosen at start-up,
 * normally from the preset, and `GetABVersion` works it out afresh at each call, so it can change
 * once `UpdateConfigData` has run.
 */
#include "framework/services/ab_test.h"

#include "framework/core/debug_log.h"
#include "platform/publisher/publisher.h"

void ABTestControl::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("two_eyes", two_eyes);
  fields.Add("choose_mechanic", choose_mechanic);
  fields.Add("ChooseBattleIndex", ChooseBattleIndex);
  fields.Add("gld_changes", gld_changes);
  fields.Add("gld_changesIndex", gld_changesIndex);
  fields.Add("skip_client", skip_client);
  fields.Add("levelFunnelBeforeInit", levelFunnelBeforeInit);
}

// `LevelFunnel` has no remote flag and is always on; `BattleRV` falls back to a fixed false, not
// to a field.
bool ABTestControl::ReadFlag(ABCheck abCheck) const {
  const Publisher& publisher = Publisher::Current();
  switch (abCheck) {
    case ABCheck::LevelFunnel:
      return true;
    case ABCheck::TwoEyes:
      return publisher.RemoteFlag("two_eyes", two_eyes);
    case ABCheck::BattleRV:
      return publisher.RemoteFlag("BattleRV", false);
    case ABCheck::SkipLevel:
      return publisher.RemoteFlag("skip_client", skip_client);
    case ABCheck::ChooseMechanics:
      return publisher.RemoteFlag("choose_mechanic", choose_mechanic);
    case ABCheck::Gld_changes:
      return publisher.RemoteFlag("gld_changes", gld_changes);
  }
  return false;
}

bool ABTestControl::IsThisPartOfTheTest(ABCheck abCheck) const {
  const bool takesPart = ReadFlag(abCheck);
  if (takesPart) DebugHelper::Log("yellow", EnumName(abCheck) + " are loading");
  return takesPart;
}

// The index for `ChooseMechanics` is returned without looking at its flag, so callers have to ask
// `IsThisPartOfTheTest` themselves.
int ABTestControl::GetABVersion(ABCheck aBCheck) {
  if (aBCheck == ABCheck::ChooseMechanics) return ChooseBattleIndex;
  return aBCheck == ABCheck::LevelFunnel ? ChooseLevelFunnel() : 0;
}

int ABTestControl::ChooseLevelFunnel() {
  if (!_isInitialized) return LevelFunnel = levelFunnelBeforeInit;
  // The order sets the priority. With the default indices, both flags on give 2, `gld_changes`
  // alone gives 1, and neither gives 0.
  for (const auto& [test, funnel] :
       {std::pair(ABCheck::ChooseMechanics, ChooseBattleIndex), std::pair(ABCheck::Gld_changes, gld_changesIndex)}) {
    if (!IsThisPartOfTheTest(test)) continue;
    DebugHelper::Log("blue", EnumName(test) + " Level funnal are loading");
    return LevelFunnel = funnel;
  }
  DebugHelper::Log("blue", "control Level funnal are loading");
  return 0;
}
