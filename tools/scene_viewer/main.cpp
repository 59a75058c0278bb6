/*
 * Opens one scene in a window and runs the game from there, with the debug tools forced on if
 * asked.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "framework/extras/debug_tools.h"
#include "game/salon.h"
#include "platform/app/application.h"

namespace {

constexpr std::string_view kUsage = R"(usage: salon-scene NAME [--debug]

Starts the game at assets/scenes/NAME.yaml. For a level or a core, the saved progress moves there.

  --debug   show gizmos and the other tools of development mode
)";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  DebugTools::forced = arguments.size() == 2 && arguments[1] == "--debug";
  // The count is tested first, so `arguments[0]` is read only when it exists. The dash test turns
  // away a lone `--debug`, which would otherwise pass as a scene's name.
  if (arguments.size() != (DebugTools::forced ? 2 : 1) || arguments[0].starts_with('-')) {
    const bool asked = std::ranges::count(arguments, "--help");
    fmt::print(asked ? stdout : stderr, "{}", kUsage);
    return asked ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  try {
    Application application({.display = Display::Window, .title = arguments[0]});
    StartSalonAt(arguments[0]);
    application.Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
