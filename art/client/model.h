#pragma once

#include <filesystem>

namespace art {

/// Writes the client with everything she can wear and every clip, as docs/client-model.md describes her.
void WriteClient(const std::filesystem::path& assets);

}  // namespace art
