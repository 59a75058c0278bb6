/*
 * Turns an address into a full one, announces it through `Requested`, and only then asks SDL to
 * show it, so listeners hear of a page even while `enabled` is off.
 */
#include "platform/app/browser.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/data/asset.h"

namespace {

constexpr std::string_view kSchemeEnd = ":";

std::optional<std::string> FullAddress(const std::string& address) {
  if (address.find(kSchemeEnd) != std::string::npos) return address;
  if (!Assets::Exists(address)) {
    Log::Error("There is no page {} among the assets", address);
    return std::nullopt;
  }
  // The path is made absolute because a `file:` address cannot be relative to the working folder.
  return "file://" + std::filesystem::absolute(Assets::File(address)).lexically_normal().string();
}

}  // namespace

std::optional<std::string> Browser::Open(const std::string& address) {
  if (address.empty()) return std::nullopt;
  const std::optional<std::string> full = FullAddress(address);
  if (!full) return std::nullopt;
  Requested.Emit(*full);
  if (!enabled) return full;
  if (SDL_OpenURL(full->c_str()) == 0) return std::nullopt;
  Log::Warning("Cannot open {}: {}", *full, SDL_GetError());
  return full;
}
