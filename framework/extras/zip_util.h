#pragma once

#include <string>
#include <vector>

/// The game neither reads nor writes archives: these do nothing.
class ZipUtil {
 public:
  static void Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}
  static void Zip(const std::string& /*zipFileName*/, const std::vector<std::string>& /*files*/) {}
  static void ZipDirectoryContents(const std::string& /*zipFileName*/, const std::string& /*directoryPath*/) {}
};
