/*
 * Turns a funnel's separate tables into one list of levels in the order of play, and such a list
 * back into tables. LoadFromData fills the list and WriteList gives it as YAML; for the way back,
 * ReadList replaces the entries and BuildLevels checks them, sorts them into tables and saves. The
 * data of the levels comes raw from the funnel's files, while the round of cores, the offers and
 * the relations come from the loaded funnel asset.
 */
#include "tools/level_builder.h"

#include <fmt/format.h>

#include "game/levels/vip_levels.h"
#include "platform/base/log.h"

namespace {

using GameType = LevelDataContainer::GameType;
using Items = std::vector<DataNode>;

constexpr const char* kListKey = "levelDataContainers";
constexpr Color kUntypedColor{1, 0, 0, 1};

const FunnelTable kCores{"mainScenesData", "progressionDatas"};
const FunnelTable kVipOffers{"vipLevelPlayTimeDataHolder", "vipLevelsData"};

/// What goes with a type of level.
struct Kind {
  GameType type;
  const char* core;
  FunnelTable table;
  const char* field;
  DataNode LevelDataContainer::*data;
};

const std::array<Kind, 3> kKinds{{
    {GameType::Corvane,
     LevelBuilder::Core1Name,
     {"levelDataHolder", "levelsData"},
     "corvaneLevelData",
     &LevelDataContainer::corvaneLevelData},
    {GameType::ChooseBattle,
     LevelBuilder::ChooseBattleName,
     {"miniGameChooseBattleLevelDataHolder", "levelsData"},
     "chooseBattleLevelData",
     &LevelDataContainer::chooseBattleLevelData},
    {GameType::Vip,
     LevelBuilder::VipCoreName,
     {"vipLevelDataHolder", "levelsData"},
     "vipLevelData",
     &LevelDataContainer::vipLevelData},
}};

// The type must have a row in kKinds, and None has none.
const Kind& KindOf(GameType type) { return *std::ranges::find(kKinds, type, &Kind::type); }

/// Whether `wanted` is all of `table`, and then the table again as far as it goes.
bool GoesRound(const Items& table, const Items& wanted) {
  // A table A, B gives the list A, B, A by going round, but not A alone, which is shorter than the
  // table. Stopping at an empty table also keeps the remainder below from dividing by zero.
  if (table.empty() || wanted.size() < table.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (!IsSameData(wanted[i], table[i % table.size()])) return false;
  }
  return true;
}

}  // namespace

void LevelDataContainer::Describe(Fields& fields) {
  fields.Require("gameType", gameType);
  // A list may carry these numbers, but they do not steer a build, as SetLevelsInfo counts them
  // anew.
  fields.Add("levelIndex", levelIndex);
  fields.Add("vipLevelIndex", vipLevelIndex);
  for (const Kind& kind : kKinds) fields.Add(kind.field, this->*kind.data);
}

std::string LevelDataContainer::Label() const {
  if (gameType == GameType::None) return "unused";
  return gameType == GameType::Vip ? fmt::format("VIP {}", vipLevelIndex) : fmt::format("level {}", levelIndex);
}

LevelBuilder::LevelBuilder(const std::filesystem::path& assetsFolder, const std::string& funnelName)
    : files_(assetsFolder, funnelName) {
  levelFunnelData = Assets::Load<const LevelFunnelData>(files_.FunnelPath());
}

std::optional<SceneReference> LevelBuilder::GetScene(const std::string& coreName) const {
  const auto* relation = levelFunnelData->coreSceneDataRelations->GetCoreDataRelation(coreName);
  return relation ? std::optional(relation->coreScene) : std::nullopt;
}

std::shared_ptr<const KZ_SceneManagement_CoreScenesData> LevelBuilder::GetDataFor(const std::string& coreName) const {
  const auto* relation = levelFunnelData->coreSceneDataRelations->GetCoreDataRelation(coreName);
  return relation ? relation->coreScenesData : nullptr;
}

void LevelBuilder::LoadFromData() {
  // The order matters: VIPs are placed by counting the regular levels that are already there, and
  // numbers are given to the finished list.
  ReadMainProgressionLevels();
  InsertVipLevels();
  SetLevelsInfo();
}

void LevelBuilder::ReadMainProgressionLevels() {
  struct Reading {
    Items levels;
    size_t next = 0;
  };
  std::map<GameType, Reading> tables;
  std::vector<GameType> round;
  for (const auto& [core] : levelFunnelData->mainScenesData->progressionDatas) {
    const auto kind = std::ranges::find(kKinds, core.Name(), &Kind::core);
    if (kind == kKinds.end()) throw DataError(fmt::format("The builder knows no levels of the core '{}'", core.Name()));
    if (kind->type == GameType::Vip) continue;
    round.push_back(kind->type);
    // A core that comes twice in the round shares one table and one position in it, so its second
    // turn shows the next level.
    if (!tables.contains(kind->type)) tables[kind->type].levels = files_.Read(kind->table);
    if (tables[kind->type].levels.empty()) throw DataError("The funnel has no levels in its " + kind->table.holder);
  }

  // The game goes round its cores, so a table may hold more levels than one round shows. A build must not lose them.
  levelDataContainers.clear();
  while (
      std::ranges::any_of(tables, [](const auto& table) { return table.second.next < table.second.levels.size(); })) {
    for (const GameType type : round) {
      auto& [levels, next] = tables[type];
      // With a round of one treatment and one battle, three treatments and two battles take three
      // passes, and the last pass shows the first battle again. BuildLevels recognises that repeat
      // and leaves the table at two.
      levelDataContainers.emplace_back(type).*KindOf(type).data = levels[next++ % levels.size()];
    }
  }
  for (const GameType type : {GameType::Corvane, GameType::ChooseBattle}) {
    // A build of this list would empty such a table, since no entry in the list belongs to it.
    if (tables.contains(type) || files_.Read(KindOf(type).table).empty()) continue;
    Log::Warning("Left out: the levels of {}, whose core is never played", KindOf(type).table.holder);
  }
}

void LevelBuilder::InsertVipLevels() {
  const std::vector<VipLevelData>& offers = levelFunnelData->vipLevelPlayTimeDataHolder->vipLevelsData;
  const Items levels = files_.Read(KindOf(GameType::Vip).table);
  if (levels.size() < offers.size()) {
    throw DataError(fmt::format("VIP offer {} has no level in vipLevelDataHolder", levels.size() + 1));
  }
  int i = 0;
  for (; i < std::ssize(offers); ++i) {
    const int level = offers[i].level;
    // On a list of three entries, an offer after level 5 stops the placing here, and it and the
    // later offers are just reported. One after level 4 passes this line and is the error below.
    if (level < 1 || std::ssize(levelDataContainers) < level - 1) break;
    if (i + level > std::ssize(levelDataContainers)) {
      throw DataError(fmt::format("VIP offer {} comes after level {}, beyond the end of the list", i + 1, level));
    }
    // The VIPs placed so far stand before this one as long as the offers rise by level, hence the
    // added i. Offers after levels 2 and 3 go to the indices 0 + 2 = 2 and 1 + 3 = 4.
    levelDataContainers.insert(levelDataContainers.begin() + i + level,
                               {.gameType = GameType::Vip, .vipLevelData = levels[i]});
  }
  for (; i < std::ssize(offers); ++i) Log::Warning("Left out: VIP offer {}, after level {}", i + 1, offers[i].level);
  for (; i < std::ssize(levels); ++i) Log::Warning("Left out: VIP level {}, which is never offered", i + 1);
}

void LevelBuilder::SetLevelsInfo() {
  int regulars = 0;
  int vips = 0;
  for (LevelDataContainer& entry : levelDataContainers) {
    if (entry.gameType == GameType::None) {
      entry.guiColor = kUntypedColor;
    } else if (entry.gameType == GameType::Vip) {
      SetVipInfo(++vips, entry);
      entry.guiColor = vipFunnelColor;
    } else {
      SetMainProgressionInfo(++regulars, entry);
      entry.guiColor = regularLevelFunnelColor;
    }
  }
}

void LevelBuilder::Check(const LevelDataContainer& entry) const {
  const Kind& kind = KindOf(entry.gameType);
  // BuildLevels takes the scene from this relation without asking again, so it must exist.
  if (!GetScene(kind.core)) throw DataError(fmt::format("the funnel's coreSceneDataRelations lack '{}'", kind.core));
  if (!(entry.*kind.data).IsMap()) throw DataError(fmt::format("'{}' is missing", kind.field));
  // Read as the game will read it.
  DataNode levels;
  levels.Append(entry.*kind.data);
  LevelFunnelData trial;
  // Wraps the level as the one item of its table in an otherwise empty funnel, which is then
  // thrown away; what counts is whether reading it throws.
  Fields::Of(trial).Read(WithValueAt({}, KeyPath{kind.table.holder, kind.table.list}, levels), Linker());
}

std::vector<std::filesystem::path> LevelBuilder::BuildLevels() {
  // The list may have been read or reordered since the last count, and the error messages below
  // use the numbers.
  SetLevelsInfo();
  Items cores, offers;
  std::map<GameType, Items> levels;
  int position = 0;
  for (const LevelDataContainer& entry : levelDataContainers) {
    // Counts the entries set aside too, so that a message gives the entry's place in the list.
    ++position;
    if (entry.gameType == GameType::None) continue;
    try {
      Check(entry);
    } catch (const DataError& error) {
      throw DataError(fmt::format("Entry {} ({}): {}", position, entry.Label(), error.what()));
    }
    const Kind& kind = KindOf(entry.gameType);
    levels[kind.type].push_back(entry.*kind.data);
    if (kind.type != GameType::Vip) {
      cores.push_back(Fields::Of(KZ_SceneManagement_MainProgressionData{*GetScene(kind.core)}).Write());
      continue;
    }
    // The game offers one VIP at most after each level, and the builder cannot read back one that comes first.
    const DataNode offer = Fields::Of(VipLevelData{static_cast<int>(cores.size())}).Write();
    // An offer holds the number of regular levels so far: level, VIP, level, level, VIP gives
    // offers 1 and 3. Two VIPs in a row give the same number twice, and an entry set aside between
    // them adds no level.
    if (cores.empty() || (!offers.empty() && IsSameData(offer, offers.back()))) {
      throw DataError(fmt::format("Entry {} ({}): a VIP must follow a regular level", position, entry.Label()));
    }
    offers.push_back(offer);
  }
  if (cores.empty()) throw DataError("The list has no levels");

  // A table that gives the list's levels by going round stays as short as it is.
  const Items oldCores = files_.Read(kCores);
  // The round must also fit a whole number of times. With cores A, B the list A, B, A follows the
  // round but ends in the middle of it, so its three cores are written. GoesRound has to come
  // first: it is false for an empty table, and the remainder is then not taken.
  if (!GoesRound(oldCores, cores) || cores.size() % oldCores.size() != 0) files_.Write(kCores, cores);
  for (const Kind& kind : kKinds) {
    // VIP levels do not go round: InsertVipLevels pairs them with the offers one for one, so they
    // are written in full.
    if (kind.type == GameType::Vip || !GoesRound(files_.Read(kind.table), levels[kind.type])) {
      files_.Write(kind.table, levels[kind.type]);
    }
  }
  files_.Write(kVipOffers, offers);
  for (const GameType type : {GameType::Corvane, GameType::Vip}) WarnOfClients(type, levels[type].size());
  // Up to here the changes are in memory, so an entry refused above leaves the disk as it was.
  return files_.Save();
}

void LevelBuilder::WarnOfClients(GameType type, size_t levels) const {
  const Kind& kind = KindOf(type);
  const auto clients = GetDataFor(kind.core);
  if (levels == 0 || !clients || clients->coreProgressions.size() == levels) return;
  std::vector<std::string> others;
  for (const std::string& path : files_.AllFunnels()) {
    const auto* relation =
        Assets::Load<const LevelFunnelData>(path)->coreSceneDataRelations->GetCoreDataRelation(kind.core);
    // Compared by address: a table counts as shared when both funnels lead to the same loaded
    // object, not when two tables merely look alike.
    if (path != files_.FunnelPath() && relation && relation->coreScenesData == clients) others.push_back(path);
  }
  Log::Warning(
      "{} has {} levels of {} now, and {} clients in {}, the level scenes that its coreSceneDataRelations give {}: a "
      "level takes the client at its own number there, so put each new level's in its place{}",
      files_.FunnelPath(), levels, EnumName(type), clients->coreProgressions.size(),
      clients->ResourcePath().empty() ? "the table" : clients->ResourcePath(), kind.core,
      others.empty()
          ? ""
          : fmt::format("; {} play that table too, so give this funnel one of its own", fmt::join(others, " and ")));
}

std::string LevelBuilder::WriteList() const {
  DataNode entries(DataNode::Kind::List);
  for (const LevelDataContainer& entry : levelDataContainers) {
    const Kind& kind = KindOf(entry.gameType);
    const bool isVip = kind.type == GameType::Vip;
    DataNode written;
    written.Set(isVip ? "vipLevelIndex" : "levelIndex",
                Codec<int>::Write(isVip ? entry.vipLevelIndex : entry.levelIndex));
    written.Set("gameType", Codec<GameType>::Write(entry.gameType));
    written.Set(kind.field, entry.*kind.data);
    entries.Append(written);
  }
  return fmt::format(
      "# The levels of {} in the order of play. The order counts; the numbers are only for reading.\n"
      "# gameType: Corvane (a treatment), ChooseBattle, Vip, or None for an entry that is set aside.\n{}",
      files_.FunnelPath(), TidyYaml(WithValueAt({}, KeyPath{kListKey}, entries)));
}

void LevelBuilder::ReadList(const DataNode& file) {
  levelDataContainers.clear();
  for (const DataNode& entry : file.Require(kListKey).Items()) {
    try {
      levelDataContainers.push_back(ReadValue<LevelDataContainer>(entry));
    } catch (const DataError& error) {
      // The failed entry is not in the list yet, hence the one added.
      throw DataError(fmt::format("Entry {}: {}", levelDataContainers.size() + 1, error.what()));
    }
  }
}
