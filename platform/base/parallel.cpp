#include "platform/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

/// Items differ in cost, so each thread takes several short runs.
constexpr int kRunsPerThread = 4;

}  // namespace

void ParallelFor(int count, int leastPerThread, const std::function<void(int first, int end)>& work) {
  static const int cores = std::thread::hardware_concurrency();
  const int threads = std::min(cores, count / std::max(1, leastPerThread));
  if (threads < 2) return work(0, count);

  const int run = std::max(1, count / (threads * kRunsPerThread));
  std::atomic<int> next = 0;
  const auto takeRuns = [&] {
    for (int first; (first = next.fetch_add(run)) < count;) work(first, std::min(first + run, count));
  };
  std::vector<std::jthread> others;
  for (int i = 1; i < threads; ++i) others.emplace_back(takeRuns);
  takeRuns();
}
