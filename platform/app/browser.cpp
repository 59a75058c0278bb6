#include "platform/app/browser.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/data/asset.h"

namespace {

constexpr std::string_view kSchemeEnd = ":";

std::string FullAddress(const std::string& address) {
  if (address.find(kSchemeEnd) != std::string::npos) return address;
  return "file://" + std::filesystem::absolute(Assets::File(address)).lexically_normal().string();
}

}  // namespace

void Browser::Open(const std::string& address) {
  if (address.empty()) return;
  const std::string full = FullAddress(address);
  Requested.Emit(full);
  if (enabled && SDL_OpenURL(full.c_str()) != 0) Log::Warning("Cannot open {}: {}", full, SDL_GetError());
}
