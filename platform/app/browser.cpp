#include "platform/app/browser.h"

#include <SDL.h>

#include "platform/base/log.h"

void OpenWebAddress(const std::string& address) {
  if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}
