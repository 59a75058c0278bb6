/*
 * Sets up what tests run in and lets them run the game in child processes. Each logged line passes
 * through WatchLog, which keeps it and turns an unannounced error into a test failure. The child
 * helpers build on each other: InAFreshGame clears the saves and calls InAnotherProcess, which
 * checks the status from StatusInAnotherProcess. The log and the announced errors are globals, so
 * a child works on its own copies. Stage drives the application by fixed frames.
 */
#include "tests/support/test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "framework/core/save_store.h"
#include "game/salon.h"
#include "platform/app/browser.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace {

std::vector<std::string> logLines;
std::vector<std::string> expectedErrors;

void WatchLog(Log::Level level, const std::string& line) {
  logLines.push_back(line);
  if (level != Log::Level::Error) return;
  const auto expected = std::ranges::find_if(expectedErrors, [&](auto& text) { return line.find(text) != line.npos; });
  if (expected == expectedErrors.end()) {
    ADD_FAILURE() << "Logged an error: " << line;
  } else {
    // One announcement covers one error; the same error twice needs two.
    expectedErrors.erase(expected);
  }
}

/// The failures recorded so far for the test that runs, or outside any test, for the program.
int FailureCount() {
  // Counted from the results rather than by a yes or no, so that a child can tell its own failures
  // from inherited ones.
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  const testing::TestInfo* test = tests.current_test_info();
  const testing::TestResult& result = test ? *test->result() : tests.ad_hoc_test_result();
  int failures = 0;
  for (int part = 0; part < result.total_part_count(); ++part) failures += result.GetTestPartResult(part).failed();
  return failures;
}

}  // namespace

TestSurroundings::TestSurroundings() : home_(std::filesystem::temp_directory_path() / "salon-test-XXXXXX") {
  // mkdtemp writes the real name over the X's in place, so home_ is the folder's path from here
  // on.
  if (!mkdtemp(home_.data())) throw std::runtime_error("Cannot make " + home_);
  // Must come before the save folder is made, so that it is made inside the new home.
  setenv("XDG_DATA_HOME", home_.c_str(), 1);
  KZ_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
  Assets::AddFolder(ExecutableFolder().parent_path() / "fixtures");
  Log::SetSink(WatchLog);
  Browser::enabled = false;
}

TestSurroundings::~TestSurroundings() { std::filesystem::remove_all(home_); }

const std::vector<std::string>& LogLines() { return logLines; }

int LogCount(std::string_view text) {
  return std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

void CheckExpectedErrorsCame() {
  // The list is emptied as it is read, so one missing error is not reported again by a later
  // check.
  for (const std::string& text : std::exchange(expectedErrors, {}))
    ADD_FAILURE() << "No error was logged with: " << text;
}

void InAnotherProcess(const std::function<void()>& body) {
  EXPECT_EQ(StatusInAnotherProcess(body), 0) << "The other process failed";
}

int StatusInAnotherProcess(const std::function<void()>& body) {
  // Text still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The child inherits what failed before it; only what fails in it is its to report.
    const int failedBefore = FailureCount();
    // An exception becomes an ordinary failure of the child, with its message, instead of
    // unwinding into the parent's code.
    EXPECT_EQ(FailureOf(body), "");
    CheckExpectedErrorsCame();
    std::fflush(nullptr);
    // _exit runs no destructors, so the child does not remove the user folder it shares with its
    // parent. It flushes no buffers either, hence the flush before it. A failure exits with 1,
    // which waitpid gives as 256 on Linux; a child killed by signal 9 gives 9.
    _exit(FailureCount() > failedBefore);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

void InAFreshGame(const std::function<void()>& body) {
  InAnotherProcess([&] {
    // The folder is shared, so the saves are gone for the parent too, while clearing the log lines
    // affects the child alone.
    KZ_GameManagement_MainUserDataSaver::DeleteSaveFiles();
    logLines.clear();
    body();
  });
}

std::string FailureOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

Stage::Stage(const ApplicationOptions& options, int frameRate)
    : application_(options), frameSeconds_(1.0f / frameRate) {
  InstallSalon();
}

Scene& Stage::Load(const std::string& yaml) { return Scene::Load("Test", DataNode::ParseYaml(yaml, "test.yaml")); }

SceneObject& Stage::Find(std::string_view path) const {
  std::vector<SceneObject*> roots = Scene::AllObjects(Inactive::Include);
  // Only roots are kept as starting points for the search by path.
  std::erase_if(roots, [](const SceneObject* object) { return object->Parent(); });
  const std::vector<SceneObject*> matches = FindNearest(roots, path);
  if (matches.empty()) throw std::runtime_error("There is no object " + std::string(path));
  return *matches.front();
}

void Stage::Step(int frames) {
  for (int i = 0; i < frames; ++i) PlayFrame();
}

// Rounds to whole frames: at 60 a second, 0.5 seconds is 30 frames, and less than half a frame
// plays none.
void Stage::RunFor(float seconds) { Step(RoundToInt(seconds / frameSeconds_)); }
