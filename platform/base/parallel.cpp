#include "platform/base/parallel.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Items differ in cost, so each thread takes several short runs.
constexpr int kRunsPerThread = 4;

/// Threads kept from call to call: starting a dozen for each call costs more than the work of a small one.
class Helpers {
 public:
  explicit Helpers(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
  }
  ~Helpers() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
  }

  /// Calls `takeRuns` on this thread and on up to `wanted` helpers, and returns once every call has returned.
  void Run(int wanted, const std::function<void()>& takeRuns) {
    {
      const std::scoped_lock lock(mutex_);
      job_ = &takeRuns;
      wanted_ = wanted;
      ++generation_;
    }
    wake_.notify_all();
    takeRuns();
    std::unique_lock lock(mutex_);
    wanted_ = 0;  // A helper that has not woken yet is not waited for: the runs are all taken.
    finished_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  void Serve() {
    uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || (wanted_ > 0 && generation_ != served); });
      if (stopping_) return;
      served = generation_;
      --wanted_;
      ++busy_;
      const std::function<void()>& job = *job_;
      lock.unlock();
      job();
      lock.lock();
      if (--busy_ == 0) finished_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  const std::function<void()>* job_ = nullptr;
  uint64_t generation_ = 0;
  int wanted_ = 0;  ///< Helpers still to join the job.
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  ///< Last, so that they have ended before the rest goes.
};

std::mutex calling;
std::unique_ptr<Helpers> helpers;

/// A forked process has none of its parent's threads, and would wait for them for ever. So they end before a fork,
/// and each process makes its own when next asked.
void EndHelpersBeforeFork() {
  calling.lock();
  helpers.reset();
}
void GoOnAfterFork() { calling.unlock(); }

}  // namespace

void ParallelFor(int count, int leastPerThread, const std::function<void(int first, int end)>& work) {
  static const int cores = std::max(1u, std::thread::hardware_concurrency());
  const int threads = std::min(cores, count / std::max(1, leastPerThread));
  // A call from within the work, or from another thread meanwhile, runs on its own thread alone.
  std::unique_lock call(calling, std::try_to_lock);
  if (threads < 2 || !call) return work(0, count);

  static const bool forkWatched = pthread_atfork(&EndHelpersBeforeFork, &GoOnAfterFork, &GoOnAfterFork) == 0;
  if (!helpers) helpers = std::make_unique<Helpers>(cores - 1);
  const int run = std::max(1, count / (threads * kRunsPerThread));
  std::atomic<int> next = 0;
  std::mutex failing;
  std::exception_ptr failure;
  const std::function<void()> takeRuns = [&] {
    try {
      for (int first; (first = next.fetch_add(run)) < count;) work(first, std::min(first + run, count));
    } catch (...) {
      next = count;
      const std::scoped_lock lock(failing);
      if (!failure) failure = std::current_exception();
    }
  };
  helpers->Run(threads - 1, takeRuns);
  // Without the fork's handlers, a forked process would find helpers of its parent that it does not have.
  if (!forkWatched) helpers.reset();
  if (failure) std::rethrow_exception(failure);
}
