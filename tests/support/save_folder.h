#pragma once

#include <filesystem>

/// The save folder on a small file system of its own, mounted where only this process sees it, so that a test can
/// fill it or make it read-only. Mounting needs the right to; a test skips when `Mounted` is false.
class OwnSaveFolder {
 public:
  OwnSaveFolder();
  OwnSaveFolder(const OwnSaveFolder&) = delete;
  ~OwnSaveFolder();

  bool Mounted() const { return mounted_; }

  /// Takes all the room that is left.
  void Fill();
  void Empty();
  void SetReadOnly(bool readOnly);

 private:
  std::filesystem::path Filler() const { return folder_ / "filler"; }

  std::filesystem::path folder_;
  bool mounted_ = false;
};
