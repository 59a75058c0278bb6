#include "platform/storage/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kGameFolderName = "salon";
constexpr const char* kUnfinished = ".tmp";

WriteWatcher& Watcher() {
  static WriteWatcher watcher;
  return watcher;
}

void Notify(const std::filesystem::path& file, WriteStage stage) {
  if (Watcher()) Watcher()(file, stage);
}

[[noreturn]] void ThrowErrno(std::string_view failure, const std::filesystem::path& file) {
  const int code = errno;
  throw std::system_error(code, std::generic_category(), std::string(failure) + " " + file.string());
}

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

bool WriteAndFlush(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return fsync(file.Number()) == 0;
}

std::filesystem::path TakeSdlFolder(char* text, std::string_view what) {
  if (!text) throw std::runtime_error("Cannot find " + std::string(what) + ": " + SDL_GetError());
  const std::filesystem::path withSeparator = text;
  SDL_free(text);
  return withSeparator.parent_path();
}

}  // namespace

std::filesystem::path ExecutableFolder() { return TakeSdlFolder(SDL_GetBasePath(), "the game's own folder"); }

std::filesystem::path UserFolder() {
  static const auto folder = TakeSdlFolder(SDL_GetPrefPath(nullptr, kGameFolderName), "a folder for saved games");
  return folder;
}

std::string ReadFile(const std::filesystem::path& file) {
  const Descriptor descriptor(file, O_RDONLY);
  if (!descriptor.IsOpen()) ThrowErrno("Cannot read", file);
  std::string content;
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(descriptor.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) ThrowErrno("Cannot read", file);
    if (count > 0) content.append(buffer.data(), count);
  }
  return content;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path temporary = file.string() + kUnfinished;
  const Descriptor descriptor(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  const bool whole = descriptor.IsOpen() && WriteAndFlush(descriptor, content);
  if (whole) Notify(file, WriteStage::BeforeRename);
  if (!whole || rename(temporary.c_str(), file.c_str()) != 0) {
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    ThrowErrno("Cannot write", file);
  }
  Notify(file, WriteStage::AfterRename);
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
  const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  for (const std::filesystem::path& file : files) {
    if (file.extension() == kUnfinished) std::filesystem::remove(file);
  }
}

void WatchWrites(WriteWatcher watcher) { Watcher() = std::move(watcher); }
