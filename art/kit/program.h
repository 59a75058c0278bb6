#pragma once

#include <filesystem>
#include <functional>
#include <span>

namespace art {

/// Writes one or more files under the assets folder it is given. Jobs run side by side and must not share output.
using Job = std::function<void(const std::filesystem::path& assets)>;

/// The body of every art program: runs `jobs` on all cores for the folder named on the command line.
/// Returns the program's exit code.
int RunJobs(int argc, char** argv, std::span<const Job> jobs);

/// Calls `work(i)` for every i below `count`, spread over all cores. The first exception is passed on.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace art
