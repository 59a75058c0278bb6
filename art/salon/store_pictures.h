#pragma once

#include "art/salon/rooms.h"

namespace art {

/// Writes pictures/store/<room>_<category>_<look>.png for the three items of that look.
void WriteStorePictures(const std::filesystem::path& assets, const Room& room, int look);

}  // namespace art
