#pragma once

#include <filesystem>

namespace art {

/// Writes the battle's props as models/props/<name>, in place on her, with their pictures; and the pouf she sits on.
void WriteProps(const std::filesystem::path& assets);

}  // namespace art
