/*
 * Answers each question about played levels by looking up the progression saved under a core's
 * scene name.
 */
#include "game/levels/level_counters.h"

#include "framework/core/progression.h"
#include "game/levels/vip_levels.h"

namespace {

int CounterOf(const char* core) { return KZ_ProgressionSystem_ProgressionManager::GetProgressionForCore(core, 0); }

}  // namespace

int ProgressionHelper::GameCoreProgression() { return CounterOf(kTreatmentCore); }

int ProgressionHelper::MiniGameChooseBattleGameCoreProgression() { return CounterOf(kBattleCore); }

int ProgressionHelper::VipCoreProgression() { return CounterOf(kVipCore); }

int ProgressionHelper::CurrentCoreProgression() {
  // If the VIP counter stood at 3 when noted and accepting the level made it 4, the running level
  // is still index 3.
  return VipLevelDataProvider::IsVipLevelPlaying ? VipCoreProgressionOnLevelStart : GameCoreProgression();
}
