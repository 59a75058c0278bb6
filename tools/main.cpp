/*
 * Runs one of two commands on a funnel's levels: `unfold` writes them to a list file, and `build`
 * reads such a file back into the funnel's tables. `main` passes the words to `Run`, which settles
 * help and the folder, sets up `Assets` and the salon, and only then makes the `LevelBuilder` that
 * `Unfold` or `Build` works on. Errors travel as exceptions up to `main`, which prints their text
 * and returns a failure code.
 */
#include <fmt/color.h>
#include <unistd.h>

#include <cstdlib>

#include "game/salon.h"
#include "platform/render/bitmap.h"
#include "platform/storage/files.h"
#include "tools/level_builder.h"

namespace {

constexpr std::string_view kUsage = R"(Edits the order and content of a funnel's levels as one list.

usage: salon-levels [--assets FOLDER] unfold FUNNEL LIST    write the funnel's levels to the file LIST
       salon-levels [--assets FOLDER] build LIST FUNNEL     write LIST back into the funnel's tables

FUNNEL is an asset path such as funnels/control#Funnel, or just its file's name: control.
FOLDER holds the hand-written assets, and is this checkout's assets/ unless given.
A build checks every entry first, and changes no file if one is wrong.
)";

void PrintLevels(const LevelBuilder& builder) {
  for (const LevelDataContainer& entry : builder.levelDataContainers) {
    const Pixel color = ToPixel(entry.guiColor);
    // Colours go to a terminal only; output sent to a file or a pipe stays plain text.
    const fmt::text_style style = isatty(STDOUT_FILENO) ? fg(fmt::rgb(color.r, color.g, color.b)) : fmt::text_style();
    fmt::print(style, "{:10} {}\n", entry.Label(), EnumName(entry.gameType));
  }
}

void Unfold(LevelBuilder builder, const std::filesystem::path& list) {
  builder.LoadFromData();
  WriteFileAtomically(list, builder.WriteList());
  PrintLevels(builder);
  fmt::print("Wrote {}\n", list.string());
}

void Build(const std::filesystem::path& list, LevelBuilder builder) {
  builder.ReadList(DataNode::ReadYaml(list));
  const std::vector<std::filesystem::path> changed = builder.BuildLevels();
  PrintLevels(builder);
  for (const std::filesystem::path& file : changed) fmt::print("Wrote {}\n", file.string());
  if (changed.empty()) fmt::print("The funnel has these levels already\n");
}

int Run(std::span<const std::string> words) {
  if (std::ranges::count(words, "--help")) {
    fmt::print("{}", kUsage);
    return EXIT_SUCCESS;
  }
  std::filesystem::path assets = ExecutableFolder().parent_path() / "asset-sources";
  // As the only word, `--assets` is left in place, and the count below then leads to the usage
  // text.
  if (words.size() > 1 && words[0] == "--assets") {
    assets = words[1];
    words = words.subspan(2);
  }
  if (words.size() != 3 || (words[0] != "unfold" && words[0] != "build")) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  assets = std::filesystem::canonical(assets);
  Assets::AddFolder(assets);
  InstallSalon();
  // The funnel is word 1 for `unfold` but word 2 for `build`. The builder needs its folder among
  // those of `Assets`, so it is made only here.
  words[0] == "unfold" ? Unfold({assets, words[1]}, words[2]) : Build(words[1], {assets, words[2]});
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
