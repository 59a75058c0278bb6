/*
 * Reads whole files, and replaces, renames or removes them with the folder synced afterwards.
 * WriteFileAtomically fills and syncs a temporary file, then renames it over the target, so the
 * target holds either the old or the new content. Failures travel through errno to ThrowErrno, so
 * nothing in between may overwrite it. Two process-wide callbacks let tests watch the stages of a
 * write or make a call fail.
 */
#include "platform/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kGameFolderName = "salon";
// Has to be a single extension with its dot, as RemoveUnfinishedWrites compares it with
// extension().
constexpr const char* kUnfinished = ".tmp";

WriteWatcher& Watcher() {
  // Local to the function, so it is constructed at first use, whatever the order of static
  // initialization.
  static WriteWatcher watcher;
  return watcher;
}

FaultInjector& Injector() {
  static FaultInjector injector;
  return injector;
}

void Notify(const std::filesystem::path& file, WriteStage stage) {
  if (Watcher()) Watcher()(file, stage);
}

/// True, with `errno` set, when a test makes this call fail.
bool Fails(FileCall call, const std::filesystem::path& path) {
  // Callers ask this before the real call, which is skipped when an error is injected.
  const int error = Injector() ? Injector()(call, path) : 0;
  if (error != 0) errno = error;
  return error != 0;
}

[[noreturn]] void ThrowErrno(std::string_view failure, const std::filesystem::path& file) {
  // Saved first, since building the message may change errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), std::string(failure) + " " + file.string());
}

// Owns one file descriptor. A failed open() gives -1, which is held but not closed; a copy would
// close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

/// A renamed, made or removed file lasts only once the folder that lists it is synced too.
bool SyncFolder(const std::filesystem::path& folder) {
  if (Fails(FileCall::SyncFolder, folder)) return false;
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return descriptor.IsOpen() && fsync(descriptor.Number()) == 0;
}

bool WriteAndFlush(const Descriptor& file, const std::filesystem::path& name, std::string_view content) {
  // write() may take only a part: of 10 bytes with 4 written, 6 are left for the next round. An
  // interrupted call is repeated.
  while (!content.empty()) {
    const ssize_t written = Fails(FileCall::Write, name) ? -1 : write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  // Synced before the caller renames, so that the final name cannot come to stand for content that
  // never reached the disk.
  return !Fails(FileCall::SyncFile, name) && fsync(file.Number()) == 0;
}

std::filesystem::path TakeSdlFolder(char* text, std::string_view what) {
  if (!text) throw std::runtime_error("Cannot find " + std::string(what) + ": " + SDL_GetError());
  const std::filesystem::path withSeparator = text;
  SDL_free(text);
  // SDL's paths end in a separator, so parent_path() only strips that: "/opt/game/" becomes
  // "/opt/game".
  return withSeparator.parent_path();
}

}  // namespace

std::filesystem::path ExecutableFolder() { return TakeSdlFolder(SDL_GetBasePath(), "the game's own folder"); }

std::filesystem::path UserFolder() {
  static const auto folder = [] {
    auto made = TakeSdlFolder(SDL_GetPrefPath(nullptr, kGameFolderName), "a folder for saved games");
    // SDL makes it when it is missing, and leaves the folder that lists it unsynced.
    SyncFolder(made.parent_path());
    return made;
  }();
  return folder;
}

void MakeFolder(const std::filesystem::path& folder) {
  std::error_code unknown;
  if (folder.empty() || std::filesystem::is_directory(folder, unknown)) return;
  // Parents first, each synced into its own parent. With only /s present, /s/a/b makes /s/a, syncs
  // /s, makes /s/a/b and syncs /s/a.
  MakeFolder(folder.parent_path());
  // EEXIST means that someone else made it since the check.
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) ThrowErrno("Cannot make", folder);
  if (!SyncFolder(folder.parent_path())) ThrowErrno("Cannot make", folder);
}

std::string ReadFile(const std::filesystem::path& file) {
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor.IsOpen()) ThrowErrno("Cannot read", file);
  std::string content;
  std::array<char, 1 << 16> buffer;
  // Zero ends the loop at the end of the file; an error is negative and so enters the body.
  while (const ssize_t count = read(descriptor.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) ThrowErrno("Cannot read", file);
    if (count > 0) content.append(buffer.data(), count);
  }
  return content;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  // Beside the target, because rename() works only within one file system.
  const std::filesystem::path temporary = file.string() + kUnfinished;
  const Descriptor descriptor(
      Fails(FileCall::Open, temporary) ? -1 : open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  const bool whole = descriptor.IsOpen() && WriteAndFlush(descriptor, temporary, content);
  if (whole) Notify(file, WriteStage::BeforeRename);
  if (!whole || Fails(FileCall::Rename, file) || rename(temporary.c_str(), file.c_str()) != 0) {
    // Kept because the cleanup may change errno.
    const int cause = errno;
    // What is left when this cannot be removed either goes at the next start.
    if (descriptor.IsOpen() && !Fails(FileCall::Unlink, temporary)) unlink(temporary.c_str());
    errno = cause;
    ThrowErrno("Cannot write", file);
  }
  if (!SyncFolder(file.parent_path())) {
    // A type of its own, because the new content is already in place here and only its permanence
    // is in doubt.
    throw UnsyncedWrite(errno, std::generic_category(), "Cannot sync the folder of " + file.string());
  }
  Notify(file, WriteStage::AfterRename);
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // When only the sync fails, this throws although the file already has its new name.
  if (Fails(FileCall::Rename, from) || rename(from.c_str(), to.c_str()) != 0 || !SyncFolder(to.parent_path())) {
    ThrowErrno("Cannot rename", from);
  }
}

void RemoveFile(const std::filesystem::path& file) {
  if (Fails(FileCall::Unlink, file) || unlink(file.c_str()) != 0) {
    // A file that is already gone counts as removed.
    if (errno == ENOENT) return;
    ThrowErrno("Cannot remove", file);
  }
  if (!SyncFolder(file.parent_path())) ThrowErrno("Cannot remove", file);
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
  // Listed in full first, so that removing does not disturb the iteration. A write in progress in
  // this folder would lose its temporary file.
  const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  for (const std::filesystem::path& file : files) {
    if (file.extension() == kUnfinished) std::filesystem::remove(file);
  }
}

void WatchWrites(WriteWatcher watcher) { Watcher() = std::move(watcher); }

void InjectFaults(FaultInjector injector) { Injector() = std::move(injector); }
