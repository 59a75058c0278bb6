#pragma once

#include "platform/scene/component.h"

// The core scenes' names, under which their level counters are saved.
inline constexpr const char* kTreatmentCore = "Core1";
inline constexpr const char* kBattleCore = "MiniGameChooseBattleCore";
inline constexpr const char* kVipCore = "VipCore";

/// How many levels of each kind have been played. Every question reads the save file.
class ProgressionHelper {
 public:
  static int GameCoreProgression();
  static int MiniGameChooseBattleGameCoreProgression();
  static int VipCoreProgression();

  /// The index of the running treatment level in its table. Accepting a VIP level raises the VIP counter at once, so
  /// such a level goes by what `SetVipCoreProgression` noted before it was loaded.
  static int CurrentCoreProgression();
  static void SetVipCoreProgression() { VipCoreProgressionOnLevelStart = VipCoreProgression(); }

  static inline int VipCoreProgressionOnLevelStart = 0;
};

class LevelProgressionHelper : public Component {
 public:
  static int GetCorvanneProgression() { return ProgressionHelper::GameCoreProgression(); }
};
