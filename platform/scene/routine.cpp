/*
 * Keeps started coroutines in a list and resumes each when its wait is over. `Step` points
 * `current` at the entry it resumes, and the next `Wait` records itself there through
 * `await_suspend`. `Resume` later asks `IsDue` of that wait. Stopping only marks an entry, and
 * `Resume` removes marked ones after its walk.
 */
#include "platform/scene/routine.h"

#include <list>

#include "platform/base/clock.h"
#include "platform/scene/component.h"

struct Routines::Running {
  RoutineId id;
  Ref<Component> owner;
  Routine routine;
  // Begins as the outer routine and moves to whichever nested one is waiting. It is initialised
  // from `routine`, so it must be declared after it.
  std::coroutine_handle<> innermost = routine.coroutine_;
  const Wait* wait = nullptr;  ///< Lives in the suspended coroutine's frame.
  int64_t waitFrame = 0;
  double waitStart = 0;
  bool over = false;

  double Now() const { return wait->kind_ == Wait::Kind::UnscaledSeconds ? Clock::UnscaledNow() : Clock::Now(); }

  bool IsDue(bool endOfFrame) const {
    // Frame lengths are floats, so a wait of a whole number of frames could otherwise take one more.
    constexpr double kTolerance = 1e-5;
    if (wait->kind_ == Wait::Kind::EndOfFrame) return endOfFrame;
    // Even a wait of 0 seconds lasts until the next frame.
    if (endOfFrame || waitFrame == Clock::Frame()) return false;
    return wait->kind_ == Wait::Kind::Until ? wait->condition_() : Now() - waitStart >= wait->seconds_ - kTolerance;
  }

  /// A list, since routines start and stop one another while it is walked.
  static inline std::list<Running>& All() {
    static std::list<Running> all;
    return all;
  }
  static inline Running* current = nullptr;
};

Wait Wait::Until(std::function<bool()> condition) {
  Wait wait(Kind::Until, 0);
  wait.condition_ = std::move(condition);
  return wait;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  Routines::Running& running = *Routines::Running::current;
  running.innermost = waiter;
  running.wait = this;
  running.waitFrame = Clock::Frame();
  // `Now` reads the kind of `wait`, so `wait` has to be set first.
  running.waitStart = running.Now();
}

RoutineId Routines::Start(Component& owner, Routine routine) {
  // Counts from 1, as the default id, 0, names no routine.
  static uint64_t started = 0;
  Running& running = Running::All().emplace_back(RoutineId{++started}, owner, std::move(routine));
  Step(running);
  return running.id;
}

void Routines::Stop(RoutineId id) {
  // Only marks it, because a routine may stop itself, and its frame cannot be destroyed while it
  // runs.
  for (Running& running : Running::All()) running.over |= running.id == id;
}

void Routines::StopAll(const Component& owner) {
  for (Running& running : Running::All()) running.over |= running.owner.GetHandle() == owner.GetHandle();
}

void Routines::Step(Running& running) {
  // A routine may start another, which steps inside this call; afterwards the outer one must
  // record its waits in its own entry again.
  Running* const outer = std::exchange(Running::current, &running);
  running.innermost.resume();
  Running::current = outer;
  if (!running.routine.coroutine_.done()) return;
  running.over = true;
  // Rethrows what the routine threw, here where it can be logged.
  RunGuarded(running.owner.Get(), [&] { running.routine.await_resume(); });
}

void Routines::Resume(bool endOfFrame) {
  for (Running& running : Running::All()) {
    if (running.over) continue;
    // Meant for the condition of `Wait::Until`, which `IsDue` calls outside the coroutine; what
    // the routine itself throws is kept in its promise.
    try {
      if (running.IsDue(endOfFrame)) Step(running);
    } catch (const std::exception& error) {
      running.over = true;
      ReportFailure(running.owner.Get(), error);
    }
  }
  Running::All().remove_if([](const Running& running) { return running.over; });
}
