#pragma once

#include "framework/core/save_store.h"

class VipLevelCharacterData;

enum class VipLevelType { Mirelle, Zarvia, Lumeena, None, Tovarren };

struct VipLevelData {
  void Describe(Fields& fields) { fields.Require("level", level); }

  int level = 0;  ///< The number of completed main levels at which the VIP comes.
};

/// When a funnel offers its VIP levels.
class VipLevelDataHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("vipLevelsData", vipLevelsData); }
  /// Null when no VIP comes then.
  const VipLevelData* GetLevelData(int currentLevel) const;
  bool HasVipLevel(int currentLevel) const { return GetLevelData(currentLevel); }

  std::vector<VipLevelData> vipLevelsData;
};

/// The main levels whose VIP has been accepted or skipped.
struct VipLevelsData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Game.Velmora.VipLevels.VipLevelsData";
  void Describe(Fields& fields) { fields.Add("playedVipLevels", playedVipLevels); }
  /// Counts of levels.
  bool IsValid() const;
  bool HasLevelPlayed(int level) const;
  void AddPlayedLevel(int level);

  std::vector<int> playedVipLevels;
};

class VipLevelDataProvider : public KZ_Patterns_SingletonMono<VipLevelDataProvider> {
 public:
  /// Whether the level being loaded or played is a VIP level. Settled anew at every load of the current progression.
  static inline bool IsVipLevelPlaying = false;

  /// The selected funnel's offers.
  static const VipLevelDataHolder& vipLevelDataHolder();
  static int MainProgression();

  /// Whether a VIP is due, and has been neither accepted nor skipped.
  bool HasVipLevel() const;
  /// The VIP who is due has been accepted or skipped: she does not come again, and her core moves on to the next.
  void CloseOffer();
  /// Saves at once.
  void AddPlayedVipLevel(int level);
  void SaveVipLevelsData() const;
  void ReadVipLevelsData();

  Ref<VipLevelCharacterData> CurrentCharacterData;

 private:
  void UseThisInsteadOfAwake() override { ReadVipLevelsData(); }
  void OnEnable() override { ReadVipLevelsData(); }
  void OnDisable() override { SaveVipLevelsData(); }

  VipLevelsData _vipLevelsData;
};
