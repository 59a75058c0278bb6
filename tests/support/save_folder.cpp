/*
 * Gives the process a mount namespace of its own and lays a small tmpfs over the save folder
 * there, so that filling it or remounting it read-only leaves the real disk alone.
 */
#include "tests/support/save_folder.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <string>

#include "framework/core/save_store.h"

namespace {

constexpr const char* kRoom = "size=512k";

}  // namespace

OwnSaveFolder::OwnSaveFolder() : folder_(ApplicationDataPathProvider::Path()) {
  // The mounts are made private before the tmpfs goes on, or it could spread to the namespace the
  // process came from.
  mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             mount("tmpfs", folder_.c_str(), "tmpfs", 0, kRoom) == 0;
}

OwnSaveFolder::~OwnSaveFolder() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void OwnSaveFolder::Fill() {
  std::ofstream filler(Filler(), std::ios::binary);
  const std::string block(4096, 'x');
  // Flushing each block brings a full disk to light at once, which ends the loop.
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

void OwnSaveFolder::Empty() { std::filesystem::remove(Filler()); }

void OwnSaveFolder::SetReadOnly(bool readOnly) {
  ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), kRoom), 0);
}
