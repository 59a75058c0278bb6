#include "platform/scene/scene_file.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

/// The paths, without their ending, of the hand-written YAML files in `folder`.
std::vector<std::string> PathsIn(const std::string& folder) {
  const std::filesystem::path root = ExecutableFolder().parent_path() / "asset-sources" / folder;
  std::vector<std::string> paths;
  for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.extension() == ".yaml") paths.push_back(file.lexically_relative(root).replace_extension());
  }
  EXPECT_FALSE(paths.empty()) << root;
  return paths;
}

TEST(Assets, EverySceneAndPrefabBuildsAndLinks) {
  const Stage stage;
  for (const std::string folder : {"scenes", "prefabs"}) {
    for (const std::string& path : PathsIn(folder)) {
      EXPECT_EQ(FailureOf([&] { CheckSceneFile(Assets::Yaml(folder + "/" + path + ".yaml")); }), "");
    }
  }
}

TEST(Assets, EveryDataAssetLoads) {
  const Stage stage;
  const auto loadAllIn = [](const std::string& path) {
    const DataNode* members = Assets::Yaml("data/" + path + ".yaml").Find("assets");
    if (!members) return void(Assets::Load<const DataAsset>(path));
    for (const auto& member : members->Entries()) Assets::Load<const DataAsset>(path + "#" + member.key);
  };
  for (const std::string& path : PathsIn("data")) EXPECT_EQ(FailureOf([&] { loadAllIn(path); }), "");
}

}  // namespace
