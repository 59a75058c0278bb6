#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/math.h"
#include "platform/tween/ease.h"

enum class LoopType { Restart, Yoyo };

/// A change spread over time. This class is a handle: the tween runs whether or not it is kept, and every operation on
/// one that has ended does nothing. A tween belongs to a target and ends silently when the target is gone, but goes on
/// while the target is merely switched off. It first moves in the next tween update, and takes its starting value
/// then. Unless told otherwise it eases out-quad, on scaled time. Moves, turns and the like are in motions.h.
///
///     TweenTo(this, bar.fill, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete({this, &Loader::Finish});
class Tween {
 public:
  static constexpr int kForever = -1;
  struct State;

  Tween() = default;
  /// Calls `apply` with the eased progress from 0 to 1. The base of all other tweens.
  static Tween Run(const Object* target, float seconds, std::function<void(float progress)> apply);
  /// Runs `action` after `seconds`; after 0 seconds, in the next tween update. `target` may be null.
  static Tween Delay(const Object* target, float seconds, Action action);

  const Tween& SetEase(Ease ease) const;
  const Tween& SetDelay(float seconds) const;
  /// Plays `count` times in all, or `kForever`.
  const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Any number of tweens may share an id.
  const Tween& SetId(std::string id) const;
  const Tween& SetUnscaled(bool unscaled = true) const;
  const Tween& OnStart(Action action) const;
  const Tween& OnUpdate(Action action) const;
  const Tween& OnComplete(Action action) const;

  bool IsActive() const;
  /// Ends the tween where it is, without its completion.
  void Kill() const;
  /// Jumps to the end and runs the completion. An endless tween is killed.
  void Complete() const;

 protected:
  std::weak_ptr<State> state_;
  friend class Sequence;
};

/// Tweens and actions on one time line. It takes over the tweens given to it, which must be new and not endless, and
/// plays once.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object* target);

  /// After all that is in the sequence so far.
  Sequence& Append(const Tween& tween);
  /// Together with what was last appended.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);

 private:
  void Insert(float time, const Tween& tween);

  float lastAppended_ = 0;
};

/// All running tweens.
class Tweens {
 public:
  enum class UpdateType { Normal, Late, Fixed, Manual };

  /// When in the frame tweens made from now on advance. Manual ones wait for a call of `Update`.
  static inline UpdateType defaultUpdateType = UpdateType::Normal;
  /// Speeds or slows all tweens, on top of the clock's own scale.
  static inline float timeScale = 1;
  static void Update(UpdateType type, float scaledSeconds, float unscaledSeconds);

  static void Kill(std::string_view id);
  static void Kill(const Object* target);
  static void Complete(const Object* target);
  static void KillAll();
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Object* target);
};

/// Tweens a number, vector or colour from what `get()` gives at the start, through `set(value)`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Object* target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Tween::Run(target, seconds, [get, set, to, from = std::optional<T>()](float progress) mutable {
    if (!from) from = get();
    set(progress == 1 ? to : *from + (to - *from) * progress);
  });
}

/// Tweens `field`, which is a member of `target`. This is how images, texts and groups are faded.
template <class T>
Tween TweenTo(const Object* target, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenValue(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

/// Calls `set` with values from `from` to `to`.
template <class Set>
Tween TweenFloat(const Object* target, float from, float to, float seconds, Set set) {
  return TweenValue(
      target, [from] { return from; }, set, to, seconds);
}
