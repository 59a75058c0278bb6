/*
 * Exercises saving, reading back and recovery of records and preferences when files are damaged,
 * the disk is full, system calls fail or the process is killed. Most cases follow one path: save
 * records numbered by Numbered, make the writes fail, then compare what ReadData gives the running
 * game with what SavedNumber finds in the file itself. Unsaved records, signal handlers and limits
 * belong to the process, so cases that disturb them mostly run inside InAnotherProcess, and the
 * parent afterwards sees just what reached the disk. The later cases use InjectFaults to fail
 * chosen file calls instead of limiting file size.
 */
#include "framework/core/save_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

#include "framework/core/progression.h"
#include "game/salon.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "tests/support/save_folder.h"
#include "tests/support/test.h"

using testing::HasSubstr;

namespace {

using Saves = KZ_DataControl_UserDataController;
using Progress = KZ_ProgressionSystem_MainProgressionSaveData;

// A record with one field of each kind used here. Its defaults serve as markers: a number of 7
// means that the record was read fresh, without a saved file behind it.
struct Everything : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "Test.Everything";
  void Describe(Fields& fields) {
    fields.Add("number", number);
    fields.Add("ratio", ratio);
    fields.Add("text", text);
    fields.Add("bytes", bytes);
    fields.Add("list", list);
    fields.Add("flags", flags);
  }
  // Ties references to the fields, so two records can be compared whole with one ==. A field added
  // to the struct must be added here as well, or its loss would go unnoticed.
  auto Values() const { return std::tie(number, ratio, text, bytes, list, flags); }

  int number = 7;
  float ratio = 0;
  std::string text;
  Bytes bytes;
  // Not empty by default, so that saving an empty list shows whether reading replaces the default
  // or leaves the 1 in place.
  std::vector<int> list{1};
  std::map<int, bool> flags;
};

// Fills the bytes from the number, so a record pieced together from two saves would give itself
// away. The byte wraps past 255, which does no harm where both sides of a comparison are built
// here.
Everything Numbered(int number, size_t bytes) { return {.number = number, .bytes = Bytes(bytes, std::byte(number))}; }

std::filesystem::path FileOf(const std::string& name) { return KZ_SavingSystem_SaveUtility::GetFilePath(name); }

TEST(SaveStore, EveryKindOfFieldComesBackAndIdsAreSeparateFiles) {
  EXPECT_EQ(Saves::ReadData<Everything>().number, 7);
  // Reading a record that was never saved gives defaults and must not create a file.
  EXPECT_TRUE(std::filesystem::is_empty(ApplicationDataPathProvider::Path()));

  // Values that a text format easily spoils: the smallest int, a fraction with no exact binary
  // form, a quote, a line break, a non-ASCII letter, both extremes of a byte, an empty list and a
  // negative key. The leading {} initialises the base class.
  const Everything record{
      {}, INT32_MIN, 0.1f, "é\n\"null\"", {std::byte(0), std::byte(255)}, {}, {{-3, true}, {4, false}}};
  Saves::SaveData(record, "a");
  EXPECT_EQ(Saves::ReadData<Everything>("a").Values(), record.Values());
  EXPECT_EQ(Saves::ReadData<Everything>("b").number, 7);
  EXPECT_TRUE(std::filesystem::exists(UserFolder() / "data/Test.Everythinga.save"));
}

TEST(SaveStore, DamagedAndForeignFilesAreErrors) {
  Saves::SaveData(Everything{.number = 1234});
  const std::string good = ReadFile(FileOf(Everything::kRecordName));
  std::string changed = good;
  // Swaps one digit for another of the same length, so the text stays well formed and the altered
  // value itself has to be noticed.
  changed.replace(changed.find("\"1234"), 5, "\"9234");
  // Besides the changed digit: a file cut in half, an empty one, and thousands of opening
  // brackets, which must end in an ordinary error however deep the nesting goes.
  for (const std::string& content : {changed, good.substr(0, good.size() / 2), std::string(), std::string(9999, '[')}) {
    std::ofstream(FileOf(Everything::kRecordName)) << content;
    EXPECT_THAT(FailureOf([] { Saves::ReadData<Everything>(); }),
                HasSubstr("Test.Everything.save: the file is damaged"));
  }
  // The content is intact but lies under another record's name, so the error has to say which
  // record the file really holds.
  std::ofstream(FileOf(Progress::kRecordName)) << good;
  EXPECT_THAT(FailureOf([] { Saves::ReadData<Progress>(); }), HasSubstr("holds \"Test.Everything\""));
}

TEST(SaveStore, AnIdCannotLeaveTheFolder) {
  // The explicit length keeps the null inside the third id; without it the string would end at "x"
  // and be a valid id.
  for (const std::string& id : {std::string("/../../x"), std::string("\\x"), std::string("x\0y", 3)}) {
    EXPECT_THROW(Saves::SaveData(Everything(), id), std::invalid_argument);
    EXPECT_THROW(Saves::ReadData<Everything>(id), std::invalid_argument);
  }
}

/// Runs `fill` where no file may grow past a few hundred bytes, as on a full disk.
void WithAFullDisk(const std::function<void()>& fill) {
  // Going past the file size limit raises SIGXFSZ, which ends the process by default. Once
  // ignored, the write fails with an error that the code under test can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Lowers the soft limit alone. The hard limit stays as it was, so that the old soft limit can be
  // put back without privileges. A record with 10 bytes fits into 1000, one with 5000 does not.
  const rlimit noRoom{1000, room.rlim_max};
  setrlimit(RLIMIT_FSIZE, &noRoom);
  fill();
  setrlimit(RLIMIT_FSIZE, &room);
}

// Reads the number straight from the file, past any record that still waits in memory, where
// ReadData would return the waiting one.
int SavedNumber(const std::string& extraId = "") {
  return ReadValue<int>(
      ReadRecordFile(FileOf(Everything::kRecordName + extraId), Everything::kRecordName + extraId).Require("number"));
}

TEST(SaveStore, ASaveOnAFullDiskWaitsUntilThereIsRoomAndLeavesTheOldFileWhole) {
  Saves::SaveData(Numbered(1, 10));
  InAnotherProcess([] {
    int told = 0;
    Saves::SavingFailed.Connect([&] { ++told; });
    WithAFullDisk([] {
      // Two failed saves of the same record: the later one replaces the earlier, so 3 is what
      // waits, while the file keeps 1. The listener hears of the trouble once, not once for each
      // attempt.
      Saves::SaveData(Numbered(2, 5000));
      Saves::SaveData(Numbered(3, 5000));
      EXPECT_FALSE(Saves::RetryUnsaved());
    });
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Saves::CanSave());
    EXPECT_EQ(Saves::ReadData<Everything>().number, 3);
    EXPECT_EQ(SavedNumber(), 1);
    EXPECT_TRUE(Saves::RetryUnsaved());
    EXPECT_TRUE(Saves::CanSave());
  });
  // The child has ended with its memory, so a 3 here can have come from the file alone.
  EXPECT_EQ(Saves::ReadData<Everything>().number, 3);
}

TEST(SaveStore, AGroupThatCannotBeSavedWaitsOrIsForgotten) {
  for (const auto ifUnsaved :
       {KZ_SavingSystem_SaveTogether::IfUnsaved::KeepTrying, KZ_SavingSystem_SaveTogether::IfUnsaved::Forget}) {
    Saves::SaveData(Numbered(1, 10), "a");
    Saves::SaveData(Numbered(1, 10), "b");
    InAnotherProcess([ifUnsaved] {
      const bool forget = ifUnsaved == KZ_SavingSystem_SaveTogether::IfUnsaved::Forget;
      int forgotten = 0;
      KZ_SavingSystem_SaveTogether::Forgotten.Connect([&] { ++forgotten; });
      WithAFullDisk([&] {
        KZ_SavingSystem_SaveTogether group(ifUnsaved);
        // This record would fit on the disk by itself. It must still stay unsaved, because "b", in
        // the same group, does not fit.
        Saves::SaveData(Numbered(2, 10), "a");
        Saves::SaveData(Numbered(2, 5000), "b");
        EXPECT_EQ(Saves::ReadData<Everything>("a").number, 2) << "Inside the group";
        EXPECT_FALSE(group.Commit());
      });
      // The bool counts as 0 or 1. With Forget the listener is called once, nothing waits and both
      // records read 1 again; with KeepTrying it is not called, the group waits and both read 2.
      // The files hold 1 either way.
      EXPECT_EQ(forgotten, forget);
      EXPECT_EQ(Saves::CanSave(), forget);
      for (const char* id : {"a", "b"}) {
        EXPECT_EQ(Saves::ReadData<Everything>(id).number, forget ? 1 : 2) << id;
        EXPECT_EQ(SavedNumber(id), 1) << id;
      }
      // There is room again, and RetryUnsaved is not called. A kept group must nevertheless reach
      // the disk, as the parent then reads "b" as 2.
      Saves::SaveData(Numbered(3, 10), "c");
    });
    EXPECT_EQ(Saves::ReadData<Everything>("b").number,
              ifUnsaved == KZ_SavingSystem_SaveTogether::IfUnsaved::Forget ? 1 : 2);
    EXPECT_EQ(Saves::ReadData<Everything>("c").number, 3);
  }
}

TEST(SaveStore, AGroupKilledAtAnyWriteIsWholeOrAbsentAfterTheNextStart) {
  const std::vector<std::string> ids = {"a", "b", "c"};
  // The journal, then each record, each before and after its rename.
  const int moments = 2 * (1 + static_cast<int>(ids.size()));
  // With three records there are 8 moments, 0 to 7. The extra round, 8, lets the saver finish
  // without being killed.
  for (int moment = 0; moment <= moments; ++moment) {
    for (const std::string& id : ids) Saves::SaveData(Numbered(moment, 10), id);
    const pid_t saver = fork();
    if (saver == 0) {
      int heard = 0;
      WatchWrites([&](const std::filesystem::path&, WriteStage) {
        if (heard++ == moment) raise(SIGKILL);
      });
      // Closing this scope without an exception commits the group, so the writes that the watcher
      // counts happen at the closing brace.
      const KZ_SavingSystem_SaveTogether group;
      for (const std::string& id : ids) Saves::SaveData(Numbered(moment + 100, 10), id);
    }
    // Stands outside the block above because _exit runs no destructors: inside it, the group would
    // be lost before it was written. It also keeps the child out of the rest of the loop.
    if (saver == 0) _exit(0);
    waitpid(saver, nullptr, 0);

    // The parent plays the next start and completes whatever the killed saver had left half done.
    KZ_GameManagement_MainUserDataSaver::FinishInterruptedSaves();
    // Killed at moment 0, the journal does not have its name yet, so the old number stays. From
    // moment 1 on the journal is in place and the whole group must appear: a kill at 3 turns 3
    // into 103 for every id.
    const int expected = moment == 0 ? moment : moment + 100;
    for (const std::string& id : ids) EXPECT_EQ(SavedNumber(id), expected) << "Killed at " << moment << ", " << id;
    EXPECT_TRUE(Saves::CanSave());
  }
}

TEST(SaveStore, AProcessKilledWhileSavingLeavesTheOldOrTheNewRecord) {
  constexpr size_t kBytes = 2000;
  Saves::SaveData(Numbered(0, kBytes));
  for (int moment = 0; moment < 100; ++moment) {
    const int before = Saves::ReadData<Everything>().number;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t saver = fork();
    // The saver sends a byte after each record that it has saved.
    for (int number = before + 1; saver == 0; ++number) {
      Saves::SaveData(Numbered(number, kBytes));
      if (write(pipeEnds[1], "+", 1) != 1) _exit(1);
    }
    // The parent must give up its copy of the writing end, or the reading loop below would wait
    // for ever instead of meeting the end of the pipe once the saver is dead.
    close(pipeEnds[1]);
    char mark;
    // Blocks until the first record is confirmed, so the kill cannot come before the saver has
    // started saving. The read returns 1 for that byte, and so counts it.
    int confirmed = before + static_cast<int>(read(pipeEnds[0], &mark, 1));
    // Moves the kill from 0 to about 3.7 milliseconds after the first confirmation, to hit
    // different points of a save.
    usleep(moment * 37);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(pipeEnds[0], &mark, 1) == 1) ++confirmed;
    close(pipeEnds[0]);

    const auto record = Saves::ReadData<Everything>();
    ASSERT_GT(confirmed, before);
    // The saver may die after saving a record but before sending its byte. With before at 5 and
    // three bytes received, confirmed is 8 and the file may hold 8 or 9.
    ASSERT_THAT(record.number, testing::AnyOf(confirmed, confirmed + 1));
    ASSERT_EQ(record.bytes, Numbered(record.number, kBytes).bytes);
  }
}

TEST(SaveStore, DamagedPreferencesAreMovedAsideAndBeginAfresh) {
  const std::string file = UserFolder() / "preferences.save";
  std::ofstream(file) << "rubbish";
  // The damaged file counts as empty, so the fallback 3 is used and 4 is stored. The child does
  // this, so the parent's check below depends on the file and not on a value in memory.
  InAnotherProcess([] { Preferences::SetInt("lipstick", Preferences::GetInt("lipstick", 3) + 1); });
  EXPECT_EQ(Preferences::GetInt("lipstick"), 4);
  EXPECT_EQ(ReadFile(file + ".damaged"), "rubbish");
}

TEST(SaveStore, StartUpMovesADamagedFileAsideAndKeepsTheRest) {
  InAnotherProcess([] { Preferences::SetInt("lipstick", 1); });
  Saves::SaveData(Everything{.number = 5});
  const std::string file = FileOf(Progress::kRecordName);
  std::ofstream(file) << "second";
  // A file moved aside earlier must not be overwritten by the next one, which has to take the name
  // ending in "-2".
  std::ofstream(file + ".damaged") << "first";

  Stage stage;
  StartSalon();
  EXPECT_EQ(KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression, 0);
  EXPECT_EQ(LogCount(file), 1);
  EXPECT_EQ(ReadFile(file + ".damaged") + ReadFile(file + ".damaged-2"), "firstsecond");
  EXPECT_EQ(Saves::ReadData<Everything>().number, 5);
  EXPECT_EQ(Preferences::GetInt("lipstick"), 1);

  // Clears records and preferences alike, so both fall back to their defaults, 7 and 0.
  KZ_GameManagement_MainUserDataSaver::DeleteSaveFiles();
  EXPECT_EQ(Saves::ReadData<Everything>().number, 7);
  EXPECT_EQ(Preferences::GetInt("lipstick"), 0);
}

TEST(SaveStore, PreferencesThatCannotBeWrittenHoldForTheRunAndAreWrittenOnceThereIsRoom) {
  const auto name = [](int option) { return fmt::format("an option with quite a long name, number {}", option); };
  InAnotherProcess([&] {
    int told = 0;
    Preferences::WriteFailed.Connect([&] { ++told; });
    WithAFullDisk([&] {
      // Fifty names of more than 40 characters come to over 2000 bytes, well past the limit of
      // 1000, so the later writes fail while the values stay readable in memory.
      for (int option = 0; option < 50; ++option) Preferences::SetInt(name(option), option);
      // Preferences share the retry and CanSave with the records, although they announce failures
      // through a signal of their own.
      EXPECT_FALSE(Saves::RetryUnsaved());
    });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Preferences::GetInt(name(49)), 49);
    EXPECT_FALSE(Saves::CanSave());
    EXPECT_TRUE(Saves::RetryUnsaved());
    EXPECT_TRUE(Saves::CanSave());
  });
  EXPECT_EQ(Preferences::GetInt(name(49)), 49);
}

TEST(SaveStore, ADamagedFileInAReadOnlyFolderReadsAsFreshUntilASaveReplacesIt) {
  // The second round puts a folder with something in it where the file belongs. A plain rename
  // cannot replace that, so the save has to clear the way first.
  for (const bool aFolder : {false, true}) {
    InAnotherProcess([aFolder] {
      OwnSaveFolder folder;
      if (!folder.Mounted()) GTEST_SKIP() << "Cannot mount a save folder of the test's own: " << std::strerror(errno);
      if (aFolder) {
        std::filesystem::create_directories(FileOf(Everything::kRecordName) / "inside");
      } else {
        std::ofstream(FileOf(Everything::kRecordName)) << "rubbish";
      }
      folder.SetReadOnly(true);
      // The steps of a start, which must get through without an exception even though nothing in
      // the folder can be created, moved or removed.
      KZ_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
      KZ_GameManagement_MainUserDataSaver::FinishInterruptedSaves();
      KZ_GameManagement_MainUserDataSaver::MoveDamagedFilesAside();
      EXPECT_EQ(Saves::ReadData<Everything>().number, 7);
      Saves::SaveData(Everything{.number = 8});
      EXPECT_EQ(Saves::ReadData<Everything>().number, 8);
      EXPECT_FALSE(Saves::CanSave());

      folder.SetReadOnly(false);
      EXPECT_TRUE(Saves::RetryUnsaved());
      EXPECT_EQ(SavedNumber(), 8);
    });
  }
}

}  // namespace

namespace {

// Indexes by the enumerator's value, so the names must stand in the order in which FileCall
// declares its calls, and a new call needs a name here.
std::string_view NameOf(FileCall call) {
  constexpr std::string_view kNames[] = {"open",  "write", "fsync of the file", "rename", "fsync of the folder",
                                         "unlink"};
  return kNames[static_cast<int>(call)];
}

/// A save of records numbered 2 over records numbered 1, or into a folder that is not there yet.
struct SaveShape {
  const char* name;
  std::vector<std::string> ids;  ///< More than one are saved together.
  bool intoANewFolder = false;
  // Has an effect with several ids, since Save opens no group for a single one.
  KZ_SavingSystem_SaveTogether::IfUnsaved ifUnsaved = KZ_SavingSystem_SaveTogether::IfUnsaved::KeepTrying;
};

const SaveShape kShapes[] = {{"a record into a new folder", {"a"}, true},
                             {"a record", {"a"}},
                             {"a group", {"a", "b", "c"}},
                             {"a purchase", {"a", "b"}, false, KZ_SavingSystem_SaveTogether::IfUnsaved::Forget}};

// Starts from nothing each time, so leftovers of an earlier failure cannot affect the next. For a
// new folder it saves no old records, and the folder stays missing.
void Prepare(const SaveShape& shape) {
  std::filesystem::remove_all(ApplicationDataPathProvider::Path());
  for (const std::string& id : shape.ids) {
    if (!shape.intoANewFolder) Saves::SaveData(Numbered(1, 10), id);
  }
}

// The group is declared before the loop and commits when the function returns. Failures therefore
// show in the signals and in CanSave, not in a result.
void Save(const SaveShape& shape) {
  std::optional<KZ_SavingSystem_SaveTogether> group;
  if (shape.ids.size() > 1) group.emplace(shape.ifUnsaved);
  for (const std::string& id : shape.ids) Saves::SaveData(Numbered(2, 10), id);
}

struct Call {
  FileCall call;
  std::filesystem::path path;
};

TEST(SaveStore, AFailureAtAnyCallOfASaveIsToldKeepsTheFilesWholeAndPassesOnceItClears) {
  const std::filesystem::path folder = ApplicationDataPathProvider::Path();
  for (const SaveShape& shape : kShapes) {
    std::vector<Call> calls;
    Prepare(shape);
    // A first run in which nothing fails, to learn the exact sequence of file calls. Each of them
    // then becomes a point of failure below.
    InjectFaults([&](FileCall call, const std::filesystem::path& path) {
      calls.push_back({call, path});
      return 0;
    });
    Save(shape);
    InjectFaults(nullptr);
    // What a power cut must not undo: a folder made, and each new name or removal in it.
    if (shape.intoANewFolder) {
      EXPECT_EQ(calls.front().path, UserFolder()) << NameOf(calls.front().call);
    }
    for (size_t at = 0; at < calls.size(); ++at) {
      // A rename or removal survives a power cut once its folder is synced, so the very next call
      // must be that sync.
      if (calls[at].call != FileCall::Rename && calls[at].call != FileCall::Unlink) continue;
      ASSERT_LT(at + 1, calls.size()) << shape.name;
      EXPECT_EQ(calls[at + 1].call, FileCall::SyncFolder) << shape.name << ", after call " << at;
      EXPECT_EQ(calls[at + 1].path, folder) << shape.name << ", after call " << at;
    }

    for (size_t failing = 0; failing < calls.size(); ++failing) {
      for (const int error : {ENOSPC, EIO, EROFS}) {
        const std::string when =
            fmt::format("{}, where the {} of {} and all after it fail with {}", shape.name, NameOf(calls[failing].call),
                        calls[failing].path.filename().string(), std::strerror(error));
        Prepare(shape);
        InAnotherProcess([&] {
          int told = 0;
          Saves::SavingFailed.Connect([&] { ++told; });
          size_t made = 0;
          InjectFaults([&](FileCall call, const std::filesystem::path&) {
            // The count goes up at every call, because it stands left of the &&. If call 3 is a
            // rename, calls 0 to 2 pass, and from 3 on every rename fails while opens and writes
            // still work.
            return made++ >= failing && call == calls[failing].call ? error : 0;
          });
          Save(shape);
          InjectFaults(nullptr);
          EXPECT_EQ(told, 1) << when;
          // The game goes on with what it saved, or, for a purchase, with all of it undone.
          const bool forget = shape.ifUnsaved == KZ_SavingSystem_SaveTogether::IfUnsaved::Forget;
          // A purchase may end either way, depending on whether the failure came before or after
          // the point from which the group can be completed. The other shapes must keep 2.
          const int kept = Saves::ReadData<Everything>(shape.ids.front()).number;
          EXPECT_TRUE(kept == 2 || (forget && kept == 1)) << when << ": " << kept;
          // Undone means that nothing waits, so saving counts as possible; with 2 kept, something
          // is still to be written.
          EXPECT_EQ(Saves::CanSave(), kept == 1) << when;
          // The files hold what they held, or all of the new, and the next start what the game went on with.
          FinishInterruptedWrites(folder);
          std::set<int> saved;
          for (const std::string& id : shape.ids) {
            EXPECT_EQ(Saves::ReadData<Everything>(id).number, kept) << when;
            // In the new folder a record may have no file yet. More than one number in the set
            // would mean a group written in part.
            if (std::filesystem::exists(FileOf(Everything::kRecordName + id))) saved.insert(SavedNumber(id));
          }
          EXPECT_LE(saved.size(), 1u) << when;
          EXPECT_TRUE(shape.intoANewFolder || !saved.empty()) << when;
          // A purchase must agree on disk with the running game at once, without a retry;
          // otherwise a restart could bring back coins already spent or take away the thing
          // bought.
          EXPECT_TRUE(!forget || saved == std::set{kept}) << when;

          EXPECT_TRUE(Saves::RetryUnsaved()) << when;
          EXPECT_TRUE(Saves::CanSave()) << when;
          for (const std::string& id : shape.ids) EXPECT_EQ(SavedNumber(id), kept) << when;
          // After a successful retry no journal or temporary file may be left beside the records.
          for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(file.path().extension(), ".save") << when;
          }
        });
      }
    }
  }
}

TEST(SaveStore, AFailureAfterAForgottenGroupIsToldAndTriedAgain) {
  InAnotherProcess([] {
    int told = 0;
    Saves::SavingFailed.Connect([&] { ++told; });
    InjectFaults([](FileCall call, const std::filesystem::path&) { return call == FileCall::Write ? ENOSPC : 0; });
    {
      KZ_SavingSystem_SaveTogether purchase(KZ_SavingSystem_SaveTogether::IfUnsaved::Forget);
      Saves::SaveData(Numbered(1, 10), "coins");
      Saves::SaveData(Numbered(1, 10), "bought");
      EXPECT_FALSE(purchase.Commit());
    }
    // True although writes still fail: the forgotten group left nothing to write.
    EXPECT_TRUE(Saves::RetryUnsaved()) << "Nothing waits";
    Saves::SaveData(Numbered(2, 10), "level");
    // One call for the purchase and one for "level". Forgetting the group ends the first trouble,
    // so the next failure is news again.
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(Saves::RetryUnsaved());
    InjectFaults(nullptr);
    EXPECT_TRUE(Saves::RetryUnsaved());
    EXPECT_EQ(SavedNumber("level"), 2);
    EXPECT_FALSE(std::filesystem::exists(FileOf(Everything::kRecordName + std::string("bought"))));
  });
}

TEST(SaveStore, AnInnerGroupThatAnExceptionLeavesSavesNothingThoughTheOuterOneCommits) {
  {
    const KZ_SavingSystem_SaveTogether outer;
    Saves::SaveData(Numbered(1, 10), "outer");
    try {
      const KZ_SavingSystem_SaveTogether inner;
      // Replaces the outer group's 1 for the time being. When the exception closes the inner
      // group, that 1 must come back, and "inner", which has no earlier value, must read as the
      // default 7.
      Saves::SaveData(Numbered(2, 10), "outer");
      Saves::SaveData(Numbered(2, 10), "inner");
      throw std::runtime_error("The purchase went wrong");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Saves::ReadData<Everything>("outer").number, 1);
    EXPECT_EQ(Saves::ReadData<Everything>("inner").number, 7);
  }
  // The outer group has committed at the brace above, with its own value and nothing from the
  // inner one.
  EXPECT_EQ(SavedNumber("outer"), 1);
  EXPECT_FALSE(std::filesystem::exists(FileOf(Everything::kRecordName + std::string("inner"))));
}

}  // namespace
