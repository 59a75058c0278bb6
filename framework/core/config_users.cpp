/*
 * Selects the level funnel before signalling, so listeners find it chosen.
 */
#include "framework/core/config_users.h"

#include "framework/core/game_rules.h"

void ABTestConfigUserHelper::UpdateConfigData() {
  GameRules::Current().SelectLevelFunnel();
  ConfigDataUpdated.Emit();
}
