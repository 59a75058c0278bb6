/*
 * Writes bytes unaltered in binary mode, and closes before the check so that a failed flush throws
 * too.
 */
#include "art/kit/bytes.h"

#include <fstream>

namespace art {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
