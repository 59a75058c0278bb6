#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

/// Appends `value` as it lies in memory, which is little-endian on every machine we build on.
template <typename T>
void AppendBytes(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Writes a whole file, making its folder if need be. Throws if it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace art
