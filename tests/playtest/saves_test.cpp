#include <sched.h>
#include <sys/mount.h>

#include <fstream>

#include "framework/core/progression.h"
#include "framework/ui/coins.h"
#include "framework/ui/save_banner.h"
#include "platform/storage/files.h"
#include "platform/storage/record_file.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/support/beautician.h"
#include "tests/support/end_screens.h"

namespace {

constexpr const char* kRoom = "size=512k";

/// The save folder on a small file system of its own, mounted where only this test's process sees it.
class OwnSaveFolder {
 public:
  OwnSaveFolder() : folder_(ApplicationDataPathProvider::Path()) {
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", folder_.c_str(), "tmpfs", 0, kRoom) == 0;
  }
  OwnSaveFolder(const OwnSaveFolder&) = delete;
  ~OwnSaveFolder() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }

  /// Takes all the room that is left.
  void Fill() {
    std::ofstream filler(Filler(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  void Empty() { std::filesystem::remove(Filler()); }
  void SetReadOnly(bool readOnly) {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), kRoom), 0);
  }

 private:
  std::filesystem::path Filler() const { return folder_ / "filler"; }

  std::filesystem::path folder_;
  bool mounted_ = false;
};

/// What the file holds, whatever the game has in memory.
template <class Record>
Record OnDisk() {
  const auto file = KZ_SavingSystem_SaveUtility::GetFilePath(Record::kRecordName);
  return std::filesystem::exists(file) ? ReadValue<Record>(ReadRecordFile(file, Record::kRecordName)) : Record();
}

int NumberAt(const Player& player, const std::string& path) {
  return std::stoi(player.Get<Text>(path + "/Amount").text);
}

/// Plays a level and its end screens where nothing can be saved, then lets the game save again.
void PlayWithoutSaving(const std::function<void(OwnSaveFolder&)>& block,
                       const std::function<void(OwnSaveFolder&)>& unblock) {
  OwnSaveFolder folder;
  if (!folder.Mounted()) GTEST_SKIP() << "Cannot mount a save folder of the test's own: " << std::strerror(errno);
  Beautician player;
  player.WaitForClient();
  block(folder);

  player.TapToStart();
  player.WaitUntil("the banner", [&] { return player.Get<CanvasGroup>("SaveBanner").alpha > 0.9f; });
  player.Shot("banner");
  player.PlayTreatment();
  const int earned = NumberAt(player, "LevelReward/Earnings");
  EXPECT_GT(earned, 0);
  PassEndScreens(player);
  player.WaitForClient();
  EXPECT_EQ(LogCount(SaveBanner::kCannotSave), 1);
  EXPECT_EQ(NumberAt(player, "CoinCounter"), earned);
  EXPECT_EQ(OnDisk<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression, 0);
  EXPECT_EQ(OnDisk<KZ_Coinsystem_CoinSaveData>().coinAmount, 0);

  unblock(folder);
  player.Wait(3);
  EXPECT_EQ(OnDisk<KZ_ProgressionSystem_MainProgressionSaveData>().mainProgression, 1);
  EXPECT_EQ(OnDisk<KZ_Coinsystem_CoinSaveData>().coinAmount, earned);
  EXPECT_EQ(LogCount(SaveBanner::kCannotSave), 1);
}

TEST(Playtest, SavesOnAFullDisk) {
  PlayWithoutSaving([](OwnSaveFolder& folder) { folder.Fill(); }, [](OwnSaveFolder& folder) { folder.Empty(); });
}

TEST(Playtest, SavesReadOnly) {
  PlayWithoutSaving([](OwnSaveFolder& folder) { folder.SetReadOnly(true); },
                    [](OwnSaveFolder& folder) { folder.SetReadOnly(false); });
}

}  // namespace
