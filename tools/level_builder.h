#pragma once

#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "tools/funnel_files.h"

/// One level of the flat list. Its data stays as the designer wrote it; of the three, the one for its type counts.
struct LevelDataContainer {
  enum class GameType { None, Corvane, ChooseBattle, Vip };

  void Describe(Fields& fields);
  /// "level 3" or "VIP 1".
  std::string Label() const;

  GameType gameType = GameType::None;
  int levelIndex = 1;     ///< Among the levels that are not a VIP's, from 1.
  int vipLevelIndex = 1;  ///< Among those that are.
  DataNode corvaneLevelData;
  DataNode chooseBattleLevelData;
  DataNode vipLevelData;
  Color guiColor = kWhite;
};

/// Turns a funnel's tables into one list of levels in the order that the player meets them, and back.
/// Faults throw `DataError`, and what is left out is logged as a warning.
class LevelBuilder {
 public:
  static constexpr const char* Core1Name = kTreatmentCore;
  static constexpr const char* ChooseBattleName = kBattleCore;
  static constexpr const char* VipCoreName = kVipCore;

  /// `funnelName` is as for `FunnelFiles`. The folder must be among those of `Assets`.
  LevelBuilder(const std::filesystem::path& assetsFolder, const std::string& funnelName);

  void LoadFromData();
  /// Checks every entry before it changes a file. Returns the files that it changed.
  std::vector<std::filesystem::path> BuildLevels();
  /// Numbers and colours the entries.
  void SetLevelsInfo();
  static void SetMainProgressionInfo(int level, LevelDataContainer& container) { container.levelIndex = level; }
  static void SetVipInfo(int level, LevelDataContainer& container) { container.vipLevelIndex = level; }

  /// The list as a file to edit.
  std::string WriteList() const;
  void ReadList(const DataNode& file);

  // None for a core that the funnel's relations lack.
  std::optional<SceneReference> GetScene(const std::string& coreName) const;
  std::shared_ptr<const KZ_SceneManagement_CoreScenesData> GetDataFor(const std::string& coreName) const;

  std::shared_ptr<const LevelFunnelData> levelFunnelData;
  Color regularLevelFunnelColor{0, 0, 1, 1};
  Color vipFunnelColor{1, 1, 0, 1};
  std::vector<LevelDataContainer> levelDataContainers;

 private:
  void ReadMainProgressionLevels();
  void InsertVipLevels();
  void Check(const LevelDataContainer& entry) const;
  /// The builder writes no clients: a level takes its client from its core's level scenes, at its own number.
  void WarnOfClients(LevelDataContainer::GameType type, size_t levels) const;

  FunnelFiles files_;
};
