/*
 * Runs the game in a window; a `std::exception` that escapes is printed and becomes a failing exit
 * code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "game/salon.h"
#include "platform/app/application.h"

int main() {
  try {
    Application application({.display = Display::Window, .title = "Lash Salon"});
    StartSalon();
    application.Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
