#include <sys/wait.h>

#include <fmt/ranges.h>

#include <fstream>

#include "framework/core/progression.h"
#include "framework/ui/coins.h"
#include "framework/ui/save_banner.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/missions.h"
#include "game/levels/vip_levels.h"
#include "game/store/upgrade_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/record_file.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/support/battle.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"
#include "tests/support/save_folder.h"
#include "tests/support/store.h"

namespace {

/// What the file holds, whatever the game has in memory.
template <class Record>
Record OnDisk() {
  const auto file = KZ_SavingSystem_SaveUtility::GetFilePath(Record::kRecordName);
  return std::filesystem::exists(file) ? ReadValue<Record>(ReadRecordFile(file, Record::kRecordName)) : Record();
}

int NumberAt(const Player& player, const std::string& path) {
  return std::stoi(player.Get<Text>(path + "/Amount").text);
}

/// Plays a level and its end screens where nothing can be saved, then lets the game save again.
void PlayWithoutSaving(const std::function<void(OwnSaveFolder&)>& block,
                       const std::function<void(OwnSaveFolder&)>& unblock) {
  OwnSaveFolder folder;
  if (!folder.Mounted()) GTEST_SKIP() << "Cannot mount a save folder of the test's own: " << std::strerror(errno);
  Beautician player;
  player.WaitForClient();
  block(folder);
  // What an earlier test in this process told is not this one's.
  const int toldBefore = LogCount(SaveBanner::kCannotSave);

  player.TapToStart();
  // The banner comes at once; the level is in view when the fader has gone.
  player.WaitUntil("the banner over the level", [&] {
    return player.Get<CanvasGroup>("SaveBanner").alpha > 0.9f && player.Get<CanvasGroup>("Fader").alpha == 0;
  });
  player.Shot("banner");
  player.PlayTreatment();
  const int earned = NumberAt(player, "LevelReward/Earnings");
  EXPECT_GT(earned, 0);
  PassEndScreens(player);
  player.WaitForClient();
  EXPECT_EQ(LogCount(SaveBanner::kCannotSave) - toldBefore, 1);
  EXPECT_EQ(NumberAt(player, "CoinCounter"), earned);
  EXPECT_EQ(OnDisk<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression, 0);
  EXPECT_EQ(OnDisk<KZ_Coinsystem_CoinSaveData>().coinAmount, 0);

  unblock(folder);
  player.Wait(3);
  EXPECT_EQ(OnDisk<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression, 1);
  EXPECT_EQ(OnDisk<KZ_Coinsystem_CoinSaveData>().coinAmount, earned);
  EXPECT_EQ(LogCount(SaveBanner::kCannotSave) - toldBefore, 1);
}

TEST(Playtest, SavesOnAFullDisk) {
  PlayWithoutSaving([](OwnSaveFolder& folder) { folder.Fill(); }, [](OwnSaveFolder& folder) { folder.Empty(); });
}

TEST(Playtest, SavesReadOnly) {
  PlayWithoutSaving([](OwnSaveFolder& folder) { folder.SetReadOnly(true); },
                    [](OwnSaveFolder& folder) { folder.SetReadOnly(false); });
}

/// The records that a player who has played a little has, as the game reads them.
struct Kept {
  int levels = 2;
  std::map<std::string, int> coreLevels{{kTreatmentCore, 2}};
  bool haptics = false;
  int mission = 7;
  int coins = 1234;
  std::vector<int> vipLevels{5};

  bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Kept& kept) {
  out << kept.levels << " levels, " << fmt::format("{}", kept.coreLevels) << " by the cores, haptics " << kept.haptics
      << ", mission " << kept.mission << ", " << kept.coins << " coins, VIP levels "
      << fmt::format("{}", kept.vipLevels);
  return out;
}

Kept KeptInTheGame() {
  using Saves = KZ_DataControl_UserDataController;
  return {Saves::ReadData<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression,
          Saves::ReadData<KZ_ProgressionSystem_CoreProgressionsSaveData>().coreProgressions,
          KZ_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().hapticsOn,
          Saves::ReadData<AnalyticsData>().regularMission.missionID,
          Saves::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount,
          Saves::ReadData<VipLevelsData>().playedVipLevels};
}

void SaveKept(const Kept& kept) {
  using Saves = KZ_DataControl_UserDataController;
  Saves::SaveData(KZ_ProgressionSystem_MainProgressionSaveData{.mainProgression = kept.levels});
  Saves::SaveData(KZ_ProgressionSystem_CoreProgressionsSaveData{.coreProgressions = kept.coreLevels});
  Saves::SaveData(KZ_SavingSystem_SettingsSaveData{.hapticsOn = kept.haptics});
  AnalyticsData missions;
  missions.regularMission.missionID = kept.mission;
  Saves::SaveData(missions);
  Saves::SaveData(KZ_Coinsystem_CoinSaveData{.coinAmount = kept.coins});
  Saves::SaveData(VipLevelsData{.playedVipLevels = kept.vipLevels});
}

/// A record file, and its fields with `{}` where a value goes.
struct RecordToDamage {
  std::string record;
  std::string fields;
  /// What the game has when this record is read as fresh.
  std::function<void(Kept&)> afresh;
};

const char* const kJournal = "journal";

const RecordToDamage kRecordsToDamage[] = {
    {KZ_ProgressionSystem_MainProgressionSaveData::kRecordName, "{{mainProgression: {}}}",
     [](Kept& kept) { kept.levels = 0; }},
    {KZ_ProgressionSystem_CoreProgressionsSaveData::kRecordName, "{{coreProgressions: {{Core1: {}}}}}",
     [](Kept& kept) { kept.coreLevels.clear(); }},
    {KZ_SavingSystem_SettingsSaveData::kRecordName, "{{isMute: false, hapticsOn: {}}}",
     [](Kept& kept) { kept.haptics = true; }},
    {AnalyticsData::kRecordName,
     "{{regularMission: {{missionID: {}, isMissionEnded: true}}, vipMission: {{missionID: 0, isMissionEnded: true}}}}",
     [](Kept& kept) { kept.mission = 0; }},
    {KZ_Coinsystem_CoinSaveData::kRecordName, "{{coinAmount: {}}}", [](Kept& kept) { kept.coins = 0; }},
    {VipLevelsData::kRecordName, "{{playedVipLevels: [{}]}}", [](Kept& kept) { kept.vipLevels.clear(); }},
    // A journal that would give coins and a level more, of which nothing is to be written.
    {kJournal,
     fmt::format("{{{{writes: [{{{{file: {0}.save, record: {0}, fields: {{{{coinAmount: {{}}}}}}}}}}, "
                 "{{{{file: {1}.save, record: {1}, fields: {{{{mainProgression: 3}}}}}}}}]}}}}",
                 KZ_Coinsystem_CoinSaveData::kRecordName, KZ_ProgressionSystem_MainProgressionSaveData::kRecordName),
     [](Kept&) {}},
};

/// Ways to damage a record file: in place of the file, or in place of one of its values.
struct Damage {
  const char* name;
  std::string value;  ///< Empty for the two that replace the file.
};

const Damage kDamages[] = {{"directory", ""},         {"unreadable", ""}, {"wrong type", "[3]"},
                           {"out of range", "1e308"}, {"negative", "-1"}, {"huge", "99999999999"}};

/// By the record, so that the table's starts run side by side.
class DamagedRecords : public testing::TestWithParam<int> {};

TEST_P(DamagedRecords, EachCostsTheStartOnlyThatRecord) {
  const std::filesystem::path saves = ApplicationDataPathProvider::Path();
  const RecordToDamage& record = kRecordsToDamage[GetParam()];
  for (const Damage& damage : kDamages) {
    const std::string when = fmt::format("{}, {}", record.record, damage.name);
    std::filesystem::remove_all(saves);
    SaveKept(Kept());
    const std::filesystem::path file =
        record.record == kJournal ? saves / "writes.journal" : KZ_SavingSystem_SaveUtility::GetFilePath(record.record);
    if (damage.name == std::string("directory")) {
      std::filesystem::remove(file);
      std::filesystem::create_directories(file / "inside");
    } else if (damage.name == std::string("unreadable")) {
      std::ofstream(file) << "{\"record\": \"" << record.record << "\", \"crc";
    } else {
      const std::string fields = fmt::format(fmt::runtime(record.fields), damage.value);
      WriteRecordFile(file, record.record, DataNode::ParseYaml(fields, "damaged"));
    }
    Kept expected;
    record.afresh(expected);

    InAnotherProcess([&] {
      Beautician player;
      player.WaitForClient();
      EXPECT_EQ(KeptInTheGame(), expected) << when;
      const std::string coins = KZ_Coinsystem_AbbreviationUtility::AbbreviateNumber(expected.coins);
      player.WaitUntil(
          when + ": the counter's coins", [&] { return player.Get<Text>("CoinCounter/Amount").text == coins; }, 5);
      if (damage.name == std::string("directory")) player.Shot(record.record);
      player.TapToStart();
      EXPECT_TRUE(KZ_DataControl_UserDataController::CanSave()) << when;
      EXPECT_EQ(LogCount(SaveBanner::kCannotSave), 0) << when;
    });
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << when;
  }
}

INSTANTIATE_TEST_SUITE_P(Playtest, DamagedRecords, testing::Range(0, static_cast<int>(std::size(kRecordsToDamage))));

/// What the player has to show for her play, as the save files hold it.
struct Holdings {
  int levels = 0;      ///< The main progression.
  int coreLevels = 0;  ///< The counters of the cores, added up.
  int coins = 0;
  std::map<std::string, int> bought;

  bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
  out << holdings.levels << " levels, " << holdings.coreLevels << " by the cores, " << holdings.coins << " coins,";
  for (const auto& [category, level] : holdings.bought) out << " " << category << " " << level;
  return out;
}

Holdings HoldingsOnDisk() {
  int coreLevels = 0;
  for (const auto& [core, level] : OnDisk<KZ_ProgressionSystem_CoreProgressionsSaveData>().coreProgressions) {
    if (core != "VipCore") coreLevels += level;
  }
  return {OnDisk<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression, coreLevels,
          OnDisk<KZ_Coinsystem_CoinSaveData>().coinAmount, OnDisk<UpgradeSaveData>().upgradeLevels};
}

/// The records whose loss or split a player would notice, and the journal that writes them together.
bool HoldsProgress(const std::filesystem::path& file) {
  for (const char* record :
       {KZ_Coinsystem_CoinSaveData::kRecordName, KZ_ProgressionSystem_MainProgressionSaveData::kRecordName,
        KZ_ProgressionSystem_CoreProgressionsSaveData::kRecordName, UpgradeSaveData::kRecordName,
        VipLevelsData::kRecordName, "writes"}) {
    if (file.stem() == record) return true;
  }
  return false;
}

const PlayerStart kWithBattles{.flags = {{"choose_mechanic", true}}};
constexpr int kSavings = 3000;
constexpr int kLevelBeforeTheStore = 2;

/// Plays a level, its end screens with their videos, a purchase in the store and a battle, from saves that lead there.
/// Hears every
/// write of a record of progress after the preparation: `watch` is given its number, from 0, and its stage.
void PlayTheJourney(const std::function<void(int write, WriteStage stage)>& watch) {
  Beautician player({.player = kWithBattles});
  ABTestConfigUserHelper::UpdateConfigData();
  const auto& cores = LevelFunnelManager::GetCurrentLevelFunnel().mainScenesData->progressionDatas;
  int battle = kLevelBeforeTheStore + 1;
  while (cores.at(battle).core.Name() != kBattleCore || cores.at(battle - 1).core.Name() != kTreatmentCore) ++battle;
  auto& progression = KZ_ProgressionSystem_ProgressionManager::Instance();
  progression.SetMainProgression(battle - 1);
  progression.SaveProgressionForCore(kTreatmentCore, kLevelBeforeTheStore);
  progression.SaveProgressionForCore(kBattleCore, battle - 1 - kLevelBeforeTheStore);
  for (const int level : {battle - 1, battle}) VipLevelDataProvider::Instance().AddPlayedVipLevel(level);
  KZ_Coinsystem_CoinManager::Instance().AddCoins(kSavings, true);

  int writes = 0;
  WatchWrites([&](const std::filesystem::path& file, WriteStage stage) {
    if (HoldsProgress(file)) watch(stage == WriteStage::BeforeRename ? writes : writes++, stage);
  });
  player.TapToStart();
  player.PlayTreatment();
  EXPECT_THAT(PassEndScreens(player, true), testing::IsSupersetOf({"reward", "day"}));
  player.WaitUntil("the store", [] { return IsInStore(); });
  player.Wait(1.5f);
  player.TapOn("SalonBar/Decor");
  player.Wait(1);
  ASSERT_TRUE(LeaveStore(player));
  player.WaitUntil("the battle", [] { return IsInBattle(); });
  ASSERT_TRUE(PlayBattle(player));
  WatchWrites(nullptr);
}

TEST(Playtest, KilledAtEverySave) {
  // What the files hold between writes, in the game that nothing stops: the states that a restart may come back to.
  const std::filesystem::path reference = std::filesystem::path(UserFolder()) / "reference";
  InAnotherProcess([&] {
    std::ofstream out(reference);
    const auto note = [&](int done) {
      const bool settled = !std::filesystem::exists(ApplicationDataPathProvider::Path() / "writes.journal");
      const Holdings holdings = HoldingsOnDisk();
      out << done << " " << settled << " " << holdings.levels << " " << holdings.coreLevels << " " << holdings.coins
          << " " << holdings.bought.size();
      for (const auto& [category, level] : holdings.bought) out << " " << category << " " << level;
      out << std::endl;
    };
    // Before a write, the files may have settled since the last one.
    PlayTheJourney([&](int write, WriteStage stage) { note(write + (stage == WriteStage::AfterRename)); });
    note(std::numeric_limits<int>::max());
  });
  // By the number of writes done; nothing where a group was still being written.
  std::vector<std::optional<Holdings>> settledAfter;
  std::ifstream in(reference);
  for (int done, settled, count; in >> done >> settled;) {
    Holdings holdings;
    in >> holdings.levels >> holdings.coreLevels >> holdings.coins >> count;
    for (std::string category; count-- > 0 && in >> category;) in >> holdings.bought[category];
    if (done == std::numeric_limits<int>::max()) done = static_cast<int>(settledAfter.size()) - 1;
    settledAfter.resize(std::max<size_t>(settledAfter.size(), done + 1));
    settledAfter[done] = settled ? std::optional(holdings) : std::nullopt;
  }
  ASSERT_GT(settledAfter.size(), 10u);
  const Holdings last = settledAfter.back().value();
  EXPECT_EQ(last.levels, last.coreLevels);
  EXPECT_EQ(last.bought.size(), 1u) << last;

  struct Kill {
    int write;
    WriteStage stage;
  };
  std::vector<Kill> kills;
  for (int write = 0; write + 1 < static_cast<int>(settledAfter.size()); ++write) {
    for (const WriteStage stage : {WriteStage::BeforeRename, WriteStage::AfterRename}) kills.push_back({write, stage});
  }
  const std::filesystem::path saves = ApplicationDataPathProvider::Path();
  for (const Kill& kill : kills) {
    std::filesystem::remove_all(saves);
    std::filesystem::remove_all(UserFolder() / "preferences.save");
    std::filesystem::create_directories(saves);
    const std::string when =
        fmt::format("Killed {} write {}", kill.stage == WriteStage::BeforeRename ? "before" : "after", kill.write);
    const int status = StatusInAnotherProcess([&] {
      PlayTheJourney([&](int write, WriteStage stage) {
        if (write == kill.write && stage == kill.stage) raise(SIGKILL);
      });
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << when << ": the game was not killed";
    // The restart, which finishes what the kill interrupted, and what it finds.
    InAnotherProcess([] {
      const Player player(kWithBattles);
      for (const auto& file : std::filesystem::directory_iterator(ApplicationDataPathProvider::Path())) {
        EXPECT_EQ(file.path().extension(), ".save") << file.path() << " is left over";
        if (file.path().extension() == ".save") {
          EXPECT_NO_THROW(ReadRecordFile(file.path(), file.path().stem()));
        }
      }
    });
    const Holdings found = HoldingsOnDisk();
    EXPECT_EQ(found.levels, found.coreLevels) << when;
    // Back to the last settled state, or on to the next.
    const int done = kill.write + (kill.stage == WriteStage::AfterRename);
    std::vector<Holdings> allowed;
    for (int at = done; at >= 0 && allowed.empty(); --at) {
      if (settledAfter[at]) allowed.push_back(*settledAfter[at]);
    }
    for (int at = done; at < static_cast<int>(settledAfter.size()); ++at) {
      if (settledAfter[at]) {
        allowed.push_back(*settledAfter[at]);
        break;
      }
    }
    EXPECT_THAT(allowed, testing::Contains(found)) << when;
  }
}

}  // namespace
