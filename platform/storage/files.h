#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// What changes a file here lasts through a power cut once it returns: the file's content and its folder are synced.

/// The folder of the running program.
std::filesystem::path ExecutableFolder();

/// This user's folder for the game's saves and preferences. It is made if need be.
std::filesystem::path UserFolder();

/// Makes the folder, and those above it that are missing. Throws `std::system_error`, naming the folder.
void MakeFolder(const std::filesystem::path& folder);

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& file);

/// A write whose file holds all of its content, but which a power cut may still undo: its folder could not be synced.
class UnsyncedWrite : public std::system_error {
 public:
  using system_error::system_error;
};

/// Replaces the file's content at one stroke: after a failure, a crash or a power cut it holds either what it held
/// before or all of `content`. Throws `std::system_error`, naming the file, and `UnsyncedWrite` when the file holds
/// `content` already.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Gives a file, or a folder, another name in the same folder. Throws `std::system_error`, naming it.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Does nothing when there is no such file. Throws `std::system_error`, naming the file.
void RemoveFile(const std::filesystem::path& file);

/// Removes what `WriteFileAtomically` leaves in `folder` when the program ends in the middle of it.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// The moments of a write that a test may stop the game at: the new content is whole beside the file, or has just
/// replaced it.
enum class WriteStage { BeforeRename, AfterRename };
using WriteWatcher = std::function<void(const std::filesystem::path& file, WriteStage stage)>;
/// For tests only: `watcher` hears every write of `WriteFileAtomically`. An empty one stops the watching.
void WatchWrites(WriteWatcher watcher);

/// The system calls by which the functions above change files: opening one to write it, writing, syncing it, renaming,
/// syncing the folder that holds a change, and removing.
enum class FileCall { Open, Write, SyncFile, Rename, SyncFolder, Unlink };
/// The `errno` that a call on `path` is to fail with, or 0 to let it be made.
using FaultInjector = std::function<int(FileCall call, const std::filesystem::path& path)>;
/// For tests only: `injector` decides every call before it is made. An empty one stops it.
void InjectFaults(FaultInjector injector);
