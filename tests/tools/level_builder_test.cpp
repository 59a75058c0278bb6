#include <fmt/core.h>
#include <sys/wait.h>

#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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
    fs::create_directories(assets_ / "scenes");
    fs::copy(ExecutableFolder().parent_path() / "asset-sources/data", assets_ / "data", fs::copy_options::recursive);
    WriteFileAtomically(assets_ / "scenes/VipCore.yaml", "[]");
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
    const int status = std::system(fmt::format("'{}/salon-levels' --assets '{}' {} > '{}' 2>&1",
                                               ExecutableFolder().string(), assets_.string(), arguments, log.string())
                                       .c_str());
    output_ = ReadFile(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << output_;
    return status == 0;
  }

  bool TryUnfold(const std::string& funnel) { return Run(fmt::format("unfold '{}' '{}'", funnel, list_.string())); }
  std::vector<DataNode> Unfold(const std::string& funnel) {
    EXPECT_TRUE(TryUnfold(funnel)) << output_;
    return DataNode::ReadYaml(list_).Require("levelDataContainers").Items();
  }

  bool Build(const std::vector<DataNode>& entries, const std::string& funnel) {
    DataNode list, file;
    for (const DataNode& entry : entries) list.Append(entry);
    file.Set("levelDataContainers", list);
    WriteFileAtomically(list_, file.ToYaml());
    return Run(fmt::format("build '{}' '{}'", list_.string(), funnel));
  }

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
    EXPECT_EQ(Files(), before);

    // The same when the tables have to be written anew.
    ASSERT_TRUE(Build({levels.front()}, funnel.Text())) << output_;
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
  demoted.Set("corvaneLevelData", was[2].Require("vipLevelData"));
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
  EXPECT_FALSE(Build({levels[1]}, "trial"));
  EXPECT_EQ(Files(), before);
}

TEST_F(LevelBuilderProgram, VipOffersThatHaveNoPlaceAreReported) {
  WriteFunnel("trial", "{level: 0}, {level: 2}");
  EXPECT_EQ(Unfold("trial").size(), 3u);
  EXPECT_THAT(output_,
              testing::AllOf(HasSubstr("VIP offer 1, after level 0"), HasSubstr("VIP offer 2, after level 2")));

  for (const char* offers : {"{level: 4}", "{level: 1}, {level: 2}, {level: 3}"}) {
    WriteFunnel("trial", offers);
    EXPECT_FALSE(TryUnfold("trial")) << offers;
    EXPECT_THAT(output_, HasSubstr("VIP offer"));
  }
}

}  // namespace
