#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The folder of the running program.
std::filesystem::path ExecutableFolder();

/// This user's folder for the game's saves and preferences. It is made if need be.
std::filesystem::path UserFolder();

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file's content at one stroke: after a failure, a crash or a power cut it holds either what it held
/// before or all of `content`. Throws `std::system_error`, naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Removes what `WriteFileAtomically` leaves in `folder` when the program ends in the middle of it.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// The moments of a write that a test may stop the game at: the new content is whole beside the file, or has just
/// replaced it.
enum class WriteStage { BeforeRename, AfterRename };
using WriteWatcher = std::function<void(const std::filesystem::path& file, WriteStage stage)>;
/// For tests only: `watcher` hears every write of `WriteFileAtomically`. An empty one stops the watching.
void WatchWrites(WriteWatcher watcher);
