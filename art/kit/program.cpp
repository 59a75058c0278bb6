/*
 * Spreads numbered work over threads that draw from a shared counter, and turns the outcome of a
 * program's jobs into its exit code.
 */
#include "art/kit/program.h"

#include <fmt/core.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace art {

void ParallelFor(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each worker takes the next free number, so long and short jobs even out.
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
  // get() passes on a worker's exception. The futures left over wait for their threads when
  // destroyed, before `next` goes.
  for (auto& worker : workers) worker.get();
}

int RunJobs(int argc, char** argv, std::span<const Job> jobs) {
  if (argc != 2) {
    fmt::print(stderr, "usage: {} ASSETS_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    ParallelFor(static_cast<int>(jobs.size()), [&](int i) { jobs[i](argv[1]); });
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return 1;
  }
  return 0;
}

}  // namespace art
