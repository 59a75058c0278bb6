#include <fmt/core.h>

#include <cstdlib>

#include "framework/extras/debug_tools.h"
#include "game/salon.h"
#include "platform/app/application.h"

namespace {

constexpr std::string_view kUsage = R"(usage: salon [--scene NAME] [--debug]

  --scene NAME   begin at assets/scenes/NAME.yaml; for a level or a core, the saved progress moves there
  --debug        show gizmos and the other tools of development mode
)";

}  // namespace

int main(int argc, char** argv) {
  std::string scene;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else if (option == "--debug") {
      DebugTools::forced = true;
    } else {
      fmt::print(option == "--help" ? stdout : stderr, "{}", kUsage);
      return option == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
  }
  try {
    Application application({.display = Display::Window, .title = "Lash Salon"});
    scene.empty() ? StartSalon() : StartSalonAt(scene);
    application.Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
