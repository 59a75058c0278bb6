/*
 * Runs the salon-levels program as a separate process on a copy of the game's data, and judges it
 * by its exit status, its output and the files it leaves. Most tests unfold a funnel into a list
 * of levels, edit or reorder that list in memory, build it back and compare the files or a second
 * unfolding. Both commands use the same list file, so a later call overwrites what an earlier one
 * left. The last test also plays the result in this process.
 */
#include <fmt/core.h>
#include <gtest/gtest-spi.h>
#include <sys/wait.h>

#include <regex>

#include "game/levels/level_client.h"
#include "game/screens/end_level_screen.h"
#include "game/treatment/treatment.h"
#include "platform/storage/files.h"
#include "tests/support/beautician.h"
#include "tests/support/content.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// WriteFunnel puts the VIP offers in the place of OFFERS. The funnel holds most tables itself but
// names levels/trial for its regular levels, so a build can have two files to change. Its
// relations know Core1 and VipCore but no battle core, which makes a ChooseBattle entry faulty
// here.
constexpr const char* kFunnel = R"(# Kept.
assets:
  Funnel:
    type: LevelFunnelData
    mainScenesData: "#Main"
    coreSceneDataRelations:
      coreDatas:
        - {coreScene: Core1, coreScenesData: {}}
        - {coreScene: VipCore, coreScenesData: {}}
    levelDataHolder: levels/trial
    vipLevelPlayTimeDataHolder: {vipLevelsData: [OFFERS]}
    vipLevelDataHolder:
      levelsData:
        - miniGamesStateList: [{stateType: Glitter, veinData: "#Veins"}]
        - miniGamesStateList: [{stateType: Eyeliner}]
    daysData: {NumberOfLevelsInDay: [3]}  # Kept too.
    unlockItemsDataHolder: {}
    unlocksWithoutLoadingData: {}
  Main:
    type: KZ_SceneManagement_MainScenesData
    uiScenes: [SalonUI]
    progressionDatas: [{core: Core1}]
  Veins: {type: VeinData, wholeVeinTexture: icons/spot, rightEyeVeinTexture: icons/spot}
)";

constexpr const char* kLevels = R"(type: LevelDataHolder
levelsData:
  - miniGamesStateList: [{stateType: CurlingState}]
  - miniGamesStateList: [{stateType: RemovingState}]
  - miniGamesStateList: [{stateType: BrushingState}]
)";

/// Runs the real program on a copy of the game's data, to which the funnel "trial" is added.
class LevelBuilderProgram : public testing::Test {
 protected:
  LevelBuilderProgram() {
    fs::create_directories(assets_);
    fs::copy(ExecutableFolder().parent_path() / "asset-sources/data", assets_ / "data", fs::copy_options::recursive);
    WriteFileAtomically(assets_ / "data/levels/trial.yaml", kLevels);
    WriteFunnel("trial", "{level: 2}, {level: 3}");
  }

  void WriteFunnel(const std::string& name, const std::string& offers) {
    std::string text = kFunnel;
    text.replace(text.find("OFFERS"), std::strlen("OFFERS"), offers);
    WriteFileAtomically(assets_ / "data/funnels" / (name + ".yaml"), text);
  }

  /// Whether it succeeded.
  bool Run(const std::string& arguments) {
    const fs::path log = UserFolder() / "output";
    // The paths are quoted here but the arguments are not, as they carry several words; callers
    // quote what they put in. The log is redirected before 2>&1, so that both streams land in it.
    const int status = std::system(fmt::format("'{}/salon-levels' --assets '{}' {} > '{}' 2>&1",
                                               ExecutableFolder().string(), assets_.string(), arguments, log.string())
                                       .c_str());
    output_ = ReadFile(log);
    // A status of 0 or 1 is a plain yes or no. Anything above, such as the 128 and more that a
    // shell gives for a child killed by a signal, fails the test, so a crash does not pass for a
    // refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << output_;
    return status == 0;
  }

  bool TryUnfold(const std::string& funnel) { return Run(fmt::format("unfold '{}' '{}'", funnel, list_.string())); }
  std::vector<DataNode> Unfold(const std::string& funnel) {
    EXPECT_TRUE(TryUnfold(funnel)) << output_;
    return DataNode::ReadYaml(list_).Require("levelDataContainers").Items();
  }

  // The entries keep the numbers that unfolding gave them, even when a test has reordered them;
  // the program counts anew by position. A test that still wants the unfolded text reads it before
  // calling this.
  bool Build(const std::vector<DataNode>& entries, const std::string& funnel) {
    DataNode list, file;
    for (const DataNode& entry : entries) list.Append(entry);
    file.Set("levelDataContainers", list);
    WriteFileAtomically(list_, file.ToYaml());
    return Run(fmt::format("build '{}' '{}'", list_.string(), funnel));
  }

  std::string Text(const std::string& file) const { return ReadFile(assets_ / file); }
  void Write(const std::string& file, const std::string& text) const { WriteFileAtomically(assets_ / file, text); }

  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(assets_ / "data")) {
      if (fs::is_regular_file(file)) files[file.path().lexically_relative(assets_)] = ReadFile(file);
    }
    return files;
  }

  /// Each entry's number and first step.
  static std::string Outline(const std::vector<DataNode>& entries) {
    std::string outline;
    for (const DataNode& entry : entries) {
      // Relies on the order in which the program writes an entry: the number first, the level's
      // own data last. The funnel's first VIP gives "V1:Glitter ".
      const DataNode& step = entry.Entries().back().value.Require("miniGamesStateList").Items().front();
      outline += fmt::format("{}{}:{} ", entry.Find("vipLevelIndex") ? "V" : "", entry.Entries().front().value.Text(),
                             step.Require("stateType").Text());
    }
    return outline;
  }

  const fs::path assets_ = UserFolder() / "assets";
  const fs::path list_ = UserFolder() / "list.yaml";
  std::string output_;
};

DataNode Entry(const std::string& yaml) { return DataNode::ParseYaml(yaml, "entry"); }

TEST_F(LevelBuilderProgram, ExplainsItselfWhenAskedOrMisused) {
  for (const auto& [arguments, succeeds] : {std::pair("--help", true), {"unfold trial", false}}) {
    EXPECT_EQ(Run(arguments), succeeds);
    EXPECT_THAT(output_, testing::AllOf(HasSubstr("unfold FUNNEL LIST"), HasSubstr("build LIST FUNNEL")));
  }
}

TEST_F(LevelBuilderProgram, UnfoldingAndBuildingEachShippedFunnelGivesTheSameTables) {
  const DataNode& manager =
      Assets::Yaml("prefabs/LevelFunnelManager.yaml").Require("components").Require("LevelFunnelManager");
  for (const DataNode& funnel : manager.Require("levelFunnelsData").Items()) {
    SCOPED_TRACE(funnel.Text());
    const auto before = Files();
    const std::vector<DataNode> levels = Unfold(funnel.Text());
    const std::string unfolded = ReadFile(list_);
    EXPECT_THAT(output_, testing::Not(HasSubstr("Left out")));
    ASSERT_TRUE(Build(levels, funnel.Text())) << output_;
    // Compares bytes and not just data: building unchanged levels must not touch a file, since
    // even a rewriting with the same meaning could cost comments.
    EXPECT_EQ(Files(), before);

    // The same when the tables have to be written anew.
    ASSERT_TRUE(Build({levels.front()}, funnel.Text())) << output_;
    // The build before this one cut the tables down to a single level, so they are now filled
    // again. Comments and layout may be gone by then, which is why the unfolded lists are compared
    // and not the files.
    ASSERT_TRUE(Build(levels, funnel.Text())) << output_;
    Unfold(funnel.Text());
    EXPECT_EQ(ReadFile(list_), unfolded);
  }
}

TEST_F(LevelBuilderProgram, AnEditedListReachesEveryTableAndLeavesTheRestOfTheirFiles) {
  const std::vector<DataNode> was = Unfold("trial");
  ASSERT_EQ(Outline(was), "1:CurlingState 2:RemovingState V1:Glitter 3:BrushingState V2:Eyeliner ");

  // The VIP's level moves to another file, and must still find its veins.
  DataNode demoted = Entry("{gameType: Corvane}");
  // The data already names its veins by the whole path funnels/trial#Veins, which still resolves
  // once the level lies in levels/trial.
  demoted.Set("corvaneLevelData", was[2].Require("vipLevelData"));
  // Position decides the numbers: Brushing becomes level 1, the None entry counts for nothing,
  // Eyeliner is offered after level 1, and Glitter becomes level 2. Curling and Removing are not
  // in the list and so leave the table.
  ASSERT_TRUE(Build({was[3], Entry("{gameType: None}"), was[4], demoted}, "trial")) << output_;

  EXPECT_EQ(Outline(Unfold("trial")), "1:BrushingState V1:Eyeliner 2:Glitter ");
  EXPECT_EQ(Files().at("data/levels/trial.yaml"), R"(type: LevelDataHolder
levelsData:
  - miniGamesStateList:
      - {stateType: BrushingState}
  - miniGamesStateList:
      - {stateType: Glitter, veinData: funnels/trial#Veins}
)");
  EXPECT_THAT(
      Files().at("data/funnels/trial.yaml"),
      testing::AllOf(testing::StartsWith("# Kept.\n"), HasSubstr("[3]}  # Kept too.\n"), HasSubstr("- {level: 1}\n")));
}

TEST_F(LevelBuilderProgram, ATableThatAnotherFunnelUsesIsLeftToIt) {
  WriteFunnel("other", "");
  const std::vector<DataNode> levels = Unfold("trial");
  ASSERT_TRUE(Build({levels[1], levels[0]}, "trial")) << output_;
  EXPECT_EQ(Outline(Unfold("trial")), "1:RemovingState 2:CurlingState ");
  EXPECT_EQ(Files().at("data/levels/trial.yaml"), kLevels);
}

TEST_F(LevelBuilderProgram, AFaultyEntryIsNamedAndNoFileChanges) {
  const std::vector<DataNode> levels = Unfold("trial");
  const auto before = Files();
  // The entries before the faulty one are a regular level and a VIP. A faulty regular entry is
  // therefore the third entry but level 2, and another VIP is VIP 2, with no level between it and
  // VIP 1. An unknown type fails while the list is being read, before numbers are given, so its
  // message has no label.
  const std::pair<const char*, const char*> faults[] = {
      {"{gameType: Corvane, corvaneLevelData: {miniGamesStateList: [{stateType: Waxing}]}}", "Entry 3 (level 2): "},
      {"{gameType: Corvane, vipLevelData: {}}", "Entry 3 (level 2): 'corvaneLevelData' is missing"},
      {"{gameType: ChooseBattle, chooseBattleLevelData: {}}", "Entry 3 (level 2): the funnel's coreSceneDataRelations"},
      {"{gameType: Vip, vipLevelData: {}}", "Entry 3 (VIP 2): a VIP must follow"},
      {"{gameType: Party}", "Entry 3: "}};
  for (const auto& [entry, message] : faults) {
    EXPECT_FALSE(Build({levels[1], levels[2], Entry(entry)}, "trial")) << entry;
    EXPECT_THAT(output_, HasSubstr(message));
    EXPECT_EQ(Files(), before);
  }

  // Nor when the second of two files cannot be written.
  fs::create_directory(assets_ / "data/levels/trial.yaml.tmp");
  // The folder stands where the temporary file for levels/trial would go. Files are saved in the
  // order of their names, so funnels/trial, which loses its offers, is written first and has to be
  // put back when levels/trial fails.
  EXPECT_FALSE(Build({levels[1]}, "trial"));
  EXPECT_EQ(Files(), before);
}

TEST_F(LevelBuilderProgram, VipOffersThatHaveNoPlaceAreReported) {
  // There is no level 0, so the first offer has no place. The offer behind it is then left out as
  // well, although level 2 exists, and the list holds just the three regular levels.
  WriteFunnel("trial", "{level: 0}, {level: 2}");
  EXPECT_EQ(Unfold("trial").size(), 3u);
  EXPECT_THAT(output_,
              testing::AllOf(HasSubstr("VIP offer 1, after level 0"), HasSubstr("VIP offer 2, after level 2")));

  // The first case offers a VIP after level 4 of three; the second makes three offers for two VIP
  // levels. Both are errors and not warnings, unlike the offers above.
  for (const char* offers : {"{level: 4}", "{level: 1}, {level: 2}, {level: 3}"}) {
    WriteFunnel("trial", offers);
    EXPECT_FALSE(TryUnfold("trial")) << offers;
    EXPECT_THAT(output_, HasSubstr("VIP offer"));
  }
}

/// The example of a new level in docs/designing.md: a treatment after level 5, with a client of her own.
constexpr const char* kNewLevel = R"(gameType: Corvane
corvaneLevelData:
  miniGamesStateList:
    - {stateType: RemovingState}
    - {stateType: BrushingState}
    - {stateType: AddingState, requiredExtensionTypeForLevel: extensions#3}
)";
constexpr int kNewLevelIndex = 5;

constexpr const char* kNora = R"(- name: Nora
  components:
    LevelClient:
      look: {hairId: Hair7, shirtId: Shirt3, pantsId: Pants5, shoeId: Shoe1, features: [20, 0, 0, 60],
             eyelashType: Eyelash2, eyeMaterial: materials/client/eyes#Hazel,
             faceMaterial: materials/client/skins#Face4, bodyMaterial: materials/client/skins#Body4}
)";

// Changes the first match alone. Throwing when there is none keeps a test from going on with data
// that was not changed, should the shipped files be reworded.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at == text.npos) throw std::runtime_error("No '" + from + "' to replace");
  return text.replace(at, from.size(), to);
}

/// The lines of a member of an assets file, from its name to the next member.
std::string Member(const std::string& text, const std::string& name) {
  const size_t begin = text.find("\n  " + name + ":\n");
  if (begin == text.npos) throw std::runtime_error("No member " + name);
  size_t end = begin;
  do {
    // Members are indented by two spaces and their contents by more, so a line whose third
    // character is again a space still belongs to the member. The result keeps its last line
    // break, which lets members be joined by plain appending.
    end = text.find("\n  ", end + 1);
  } while (end != text.npos && text[end + 3] == ' ');
  return text.substr(begin + 1, end == text.npos ? text.npos : end - begin);
}

/// A table of clients with Nora as the new level's.
std::string WithNora(std::string clients) {
  size_t at = 0;
  // Six finds for index 5 stop at the line break before the sixth row. Nora goes in there as row
  // 5, counted from zero, and the later clients move down by one.
  for (int line = 0; line <= kNewLevelIndex; ++line) at = clients.find("\n      - {scene: ", at + 1);
  return clients.insert(at + 1, "      - {scene: clients/Nora}\n");
}

/// The unlocks with a level put in at `index`: the range that it falls in is a level longer, and what comes after is
/// one level later.
std::string WithLevelPutIn(const std::string& unlocks, int index) {
  static const std::regex kNumber(R"(\b(from|howManyLevels|unlockLevel): (-?\d+))");
  std::string shifted;
  int from = 0;
  auto copied = unlocks.cbegin();
  for (std::sregex_iterator match(unlocks.begin(), unlocks.end(), kNumber), end; match != end; ++match) {
    const std::string key = (*match)[1];
    int value = std::stoi((*match)[2]);
    // Kept as read, before the shift, because the howManyLevels of the same range is judged by the
    // old start. This needs from to come first in the text.
    if (key == "from") from = value;
    const bool later = key == "from" ? value > index : key == "unlockLevel" && value >= index;
    // With index 5, a range from 3 with 4 levels covers 3 to 6 and becomes 5 levels long. A from
    // of 5 stays, as its range takes in the new level, while 7 becomes 8. An unlockLevel of 5
    // becomes 6, since the level that had that number moves too.
    if (later || (key == "howManyLevels" && from <= index && index < from + value)) ++value;
    shifted.append(copied, (*match)[0].first).append(fmt::format("{}: {}", key, value));
    copied = (*match)[0].second;
  }
  return shifted.append(copied, unlocks.cend());
}

/// The messages of the failures that `check` reports, which then fail nothing.
std::string ReportedFailures(const std::function<void()>& check) {
  testing::TestPartResultArray results;
  {
    // The inner block ends the interception before the messages are read, so that later failures
    // count for the test again. Failures on other threads are not caught.
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check();
  }
  std::string messages;
  for (int i = 0; i < results.size(); ++i) messages += results.GetTestPartResult(i).message() + std::string("\n");
  return messages;
}

void PlayTheNewLevel(Beautician& player) {
  const auto clients = Scene::FindComponents<LevelClient>();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(clients.front()->Owner().name, "Nora");
  player.Shot("nora");
  player.TapToStart();
  std::vector<VelmoraStates> steps;
  for (const auto& step : VelmoraGameStateManager::Instance->CurrentLevel().miniGamesStateList)
    steps.push_back(step.stateType);
  EXPECT_THAT(steps, testing::ElementsAre(VelmoraStates::RemovingState, VelmoraStates::BrushingState,
                                          VelmoraStates::AddingState));
  player.PlayTreatment();
  EXPECT_EQ(EndLevelScreenController::numberOfStars, 3);
  player.Wait(2.5f);
  player.Shot("won");
}

TEST_F(LevelBuilderProgram, ALevelPutInAsTheGuideShowsIsPlayedWithItsClient) {
  std::vector<DataNode> levels = Unfold("control");
  // VIP entries carry vipLevelIndex instead, so Find gives null for them. The new entry goes in
  // front of level 6 and takes that number in the build.
  const auto sixth = std::ranges::find_if(levels, [](const DataNode& entry) {
    const DataNode* number = entry.Find("levelIndex");
    return number && number->Text() == std::to_string(kNewLevelIndex + 1);
  });
  levels.insert(sixth, Entry(kNewLevel));
  ASSERT_TRUE(Build(levels, "control")) << output_;
  EXPECT_THAT(output_, testing::AllOf(HasSubstr("levels/treatments is read by funnels/battle#Funnel and "
                                                "funnels/brisk#Funnel too, so funnels/control#Funnel gets a "
                                                "levelDataHolder of its own, written into funnels/control.yaml"),
                                      HasSubstr("funnels/control#MainScenes is read by funnels/brisk#Funnel too"),
                                      HasSubstr("33 levels of Corvane now, and 32 clients in "
                                                "funnels/control#TreatmentScenes")));

  // Its unlocks, and its client's scene.
  Write("data/funnels/control_unlocks.yaml", WithLevelPutIn(Text("data/funnels/unlocks.yaml"), kNewLevelIndex));
  // Read after the build, which has written the funnel's own levelDataHolder into this file; a
  // text taken earlier would undo that when the cases write it back.
  std::string funnel = Text("data/funnels/control.yaml");
  funnel = Replaced(funnel, "funnels/unlocks#Ranges", "funnels/control_unlocks#Ranges");
  funnel = Replaced(funnel, "funnels/unlocks#Surprises", "funnels/control_unlocks#Surprises");
  fs::create_directories(assets_ / "scenes/clients");
  Write("scenes/clients/Nora.yaml", kNora);
  Assets::AddFolder(assets_);

  // Her place in a table of clients: the guide's, and the ways to miss it.
  const std::string clients = Member(funnel, "TreatmentScenes");
  const std::string ownClients = WithNora(Replaced(clients, "TreatmentScenes:", "ControlClients:"));
  const std::string ownRelations = Replaced(Replaced(Member(funnel, "Relations"), "Relations:", "ControlRelations:"),
                                            R"("#TreatmentScenes")", R"("#ControlClients")");
  // Names the new table in one field alone. The funnel's coreSceneDataRelations still lead to the
  // old table, so this case fails just like leaving her out.
  const std::string keptOnly =
      Replaced(funnel, R"(corvanneData: "#TreatmentScenes")", R"(corvanneData: "#ControlClients")");
  // A null failure marks the one case that must hold together and is played through. Two failures
  // name level 33 and not 6, because a level takes the client at its own number and it is the last
  // one that runs short.
  const struct {
    const char* what;
    std::string funnel;
    const char* failure;
  } cases[] = {
      {"left out", funnel, "funnels/control#Funnel, level 33 has no client"},
      {"in a table that the game does not read", keptOnly + ownClients,
       "funnels/control#Funnel, level 33 has no client"},
      {"in the table of every funnel", Replaced(funnel, clients, WithNora(clients)),
       "funnels/brisk#Funnel: funnels/control#TreatmentScenes (Core1's in coreSceneDataRelations, played by "
       "funnels/control#Funnel and funnels/battle#Funnel too) names 33 clients for 32 levels"},
      {"in a table of its own",
       Replaced(keptOnly, R"(coreSceneDataRelations: "#Relations")", R"(coreSceneDataRelations: "#ControlRelations")") +
           ownRelations + ownClients,
       nullptr},
  };
  for (const auto& [what, text, failure] : cases) {
    SCOPED_TRACE(fmt::format("the client {}", what));
    Write("data/funnels/control.yaml", text);
    InAFreshGame([&] {
      Beautician player({.level = kNewLevelIndex, .player = {.flags = {{"choose_mechanic", false}}}});
      player.WaitForClient();
      const std::string failures = ReportedFailures([&] { ExpectEveryFunnelHangsTogether(player); });
      if (failure) {
        EXPECT_THAT(failures, HasSubstr(failure));
        return;
      }
      EXPECT_EQ(failures, "");
      PlayTheNewLevel(player);
    });
  }
}

}  // namespace
