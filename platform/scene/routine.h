#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

class Component;

/// What a routine can wait for, with `co_await`. Every wait lets at least the rest of the frame pass, but for
/// `EndOfFrame`, and for `Until` when its condition already holds.
class Wait {
 public:
  static Wait Frame() { return Wait(Kind::Seconds, 0); }
  static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
  static Wait UnscaledSeconds(float seconds) { return Wait(Kind::UnscaledSeconds, seconds); }
  /// Until this frame is drawn.
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0); }
  /// `condition` is asked once a frame.
  static Wait Until(std::function<bool()> condition);

  bool await_ready() const { return kind_ == Kind::Until && condition_(); }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}

 private:
  friend class Routines;
  enum class Kind { Seconds, UnscaledSeconds, EndOfFrame, Until };

  Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  Kind kind_;
  float seconds_;
  std::function<bool()> condition_;
};

/// A function that takes several frames. It does nothing until a component starts it, or another routine awaits it.
/// Parameters are kept for its whole life, so take them by value; a lambda with captures cannot be a routine.
///
///     Routine Door::Slam() {
///       co_await Wait::Seconds(0.5f);
///       co_await Close();
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    /// Hands control back to the routine that awaits this one, if any does.
    struct Return {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    coroutine_.promise().caller = caller;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
  }

 private:
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

/// Names a started routine. The default names none.
enum class RoutineId : uint64_t {};

/// Runs the started routines, in the order they were started. Game code goes through `Component`.
class Routines {
 public:
  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAll(const Component& owner);

  static void ResumeDue() { Resume(false); }
  static void ResumeAtEndOfFrame() { Resume(true); }

 private:
  friend class Wait;
  struct Running;

  static void Resume(bool endOfFrame);
  static void Step(Running& running);
};
