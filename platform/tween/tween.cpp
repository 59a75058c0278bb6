/*
 * Plays values over time and runs callbacks as they start, step and finish. The list `running`
 * owns the tweens that `Update` advances, while a `Tween` only refers to its state weakly. Each
 * update adds the frame's time to a tween's clock and hands the total to `PlayTo`, which works out
 * the progress from it afresh. A sequence is a tween that plays its children from its own clock,
 * so a child leaves the list and is owned by its sequence.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <utility>

struct Tween::State {
  struct Child {
    float start;
    std::shared_ptr<State> tween;
  };

  Handle target;
  std::function<void(float)> apply;
  std::vector<Child> children;  ///< Of a sequence.
  float duration = 0;           ///< Of one loop.
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::string id;
  bool unscaled = false;
  // Taken from the default when the tween is made; a later change of the default affects only new
  // tweens.
  Tweens::UpdateType updateType = Tweens::defaultUpdateType;
  Action onStart, onUpdate, onComplete;

  double elapsed = 0;
  bool started = false;
  bool over = false;
  bool inSequence = false;

  // An empty handle means the tween was made without a target, so there is none whose loss could
  // end it.
  bool IsActive() const { return !over && (target == Handle() || target.Find()); }
  // The delay counts once, not per loop: a delay of 0.5 and three loops of 2 seconds make 6.5.
  float Length() const { return delay + duration * loops; }

  /// Shows the tween as it is `time` seconds after it was made. Any callback may end it.
  void PlayTo(double time) {
    // Frame lengths are floats, so a tween of a whole number of frames could otherwise take one more.
    constexpr double kTolerance = 1e-5;
    if (!IsActive() || time < delay - kTolerance) return;
    if (!std::exchange(started, true)) onStart();
    const bool finished = loops != kForever && time >= Length() - kTolerance;
    for (const Child& child : children) {
      // A child's time runs from its own start: with a sequence delay of 1 and a start of 0.5,
      // time 2 is 0.5 for the child. At the end each child gets its full length, so rounding
      // cannot leave it short.
      if (IsActive()) child.tween->PlayTo(finished ? child.tween->Length() : time - delay - child.start);
    }
    if (IsActive() && apply) apply(Eased(ease, Progress(time, finished)));
    if (IsActive()) onUpdate();
    if (!IsActive() || !finished) return;
    // Set before the callback, which thus finds this tween inactive and cannot complete it a
    // second time.
    over = true;
    onComplete();
  }

  float Progress(double time, bool finished) const {
    // A finished tween counts as the end of its last loop, giving exactly 1, or 0 after an even
    // number of yoyo loops. Otherwise, with loops of 2 seconds, time 2.5 is 0.25 into loop 1,
    // which a yoyo shows as 0.75.
    const double played = finished || duration <= 0 ? loops : std::max(0.0, time - delay) / duration;
    const int loop = finished ? loops - 1 : static_cast<int>(played);
    const auto within = static_cast<float>(played - loop);
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - within : within;
  }
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>> running;

template <class Change>
const Tween& Set(const Tween& tween, const std::weak_ptr<State>& state, Change change) {
  if (const auto live = state.lock()) change(*live);
  return tween;
}

void CompleteNow(State& state) {
  // Jumping to the end still runs the callbacks that are due. An endless tween has no end to show,
  // so it just stops where it is.
  if (state.loops != Tween::kForever) state.PlayTo(state.Length());
  state.over = true;
}

template <class Matches>
std::vector<std::shared_ptr<State>> Select(Matches matches) {
  // The copy lets callbacks start or kill tweens while a caller walks the result. Children of a
  // sequence are left out, so neither their id nor their target finds them here.
  std::vector<std::shared_ptr<State>> selected;
  for (const auto& state : running) {
    if (state->IsActive() && !state->inSequence && matches(*state)) selected.push_back(state);
  }
  return selected;
}

auto WithId(std::string_view id) {
  return Select([id](const State& state) { return state.id == id; });
}

auto WithTarget(const Object* target) {
  return Select([target](const State& state) { return state.target == target->GetHandle(); });
}

}  // namespace

Tween Tween::Run(const Object* target, float seconds, std::function<void(float)> apply) {
  // Nothing plays until an update, so the setters chained after this call take effect first, even
  // for a tween of zero length.
  const auto& state = running.emplace_back(std::make_shared<State>());
  if (target) state->target = target->GetHandle();
  state->duration = std::max(0.0f, seconds);
  state->apply = std::move(apply);
  Tween tween;
  tween.state_ = state;
  return tween;
}

Tween Tween::Delay(const Object* target, float seconds, Action action) {
  return Run(target, seconds, nullptr).OnComplete(std::move(action));
}

const Tween& Tween::SetEase(Ease ease) const {
  return Set(*this, state_, [&](State& state) { state.ease = ease; });
}

const Tween& Tween::SetDelay(float seconds) const {
  return Set(*this, state_, [&](State& state) { state.delay = std::max(0.0f, seconds); });
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
  return Set(*this, state_, [&](State& state) {
    // A count of 0 plays once; any negative count plays forever.
    state.loops = count < 0 ? kForever : std::max(1, count);
    state.loopType = type;
  });
}

const Tween& Tween::SetId(std::string id) const {
  return Set(*this, state_, [&](State& state) { state.id = std::move(id); });
}

const Tween& Tween::SetUnscaled(bool unscaled) const {
  return Set(*this, state_, [&](State& state) { state.unscaled = unscaled; });
}

const Tween& Tween::OnStart(Action action) const {
  return Set(*this, state_, [&](State& state) { state.onStart = std::move(action); });
}

const Tween& Tween::OnUpdate(Action action) const {
  return Set(*this, state_, [&](State& state) { state.onUpdate = std::move(action); });
}

const Tween& Tween::OnComplete(Action action) const {
  return Set(*this, state_, [&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  Set(*this, state_, [](State& state) { state.over = true; });
}

void Tween::Complete() const { Set(*this, state_, CompleteNow); }

Sequence::Sequence(const Object* target) : Tween(Run(target, 0, nullptr)) {}

void Sequence::Insert(float time, const Tween& tween) {
  const auto sequence = state_.lock();
  const auto child = tween.state_.lock();
  if (!sequence || !child) return;
  child->inSequence = true;
  sequence->children.push_back({time, child});
  // The child's length is read here, so its delay and loops must be set before it is inserted.
  sequence->duration = std::max(sequence->duration, time + child->Length());
}

Sequence& Sequence::Append(const Tween& tween) {
  // Joined tweens share the start of the last appended one. After appending 2 seconds and joining
  // 3, the next append starts at 3.
  if (const auto sequence = state_.lock()) lastAppended_ = sequence->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  Insert(lastAppended_, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Delay(nullptr, seconds, nullptr)); }

// It takes no time, so the next appended tween starts at the same moment, but plays after it
// because children play in the order of insertion.
Sequence& Sequence::AppendCallback(Action action) { return Append(Delay(nullptr, 0, std::move(action))); }

void Tweens::Update(UpdateType type, float scaledSeconds, float unscaledSeconds) {
  std::erase_if(running, [](const auto& state) { return !state->IsActive() || state->inSequence; });
  for (const auto& state : Select([type](const State& state) { return state.updateType == type; })) {
    // `timeScale` applies to unscaled tweens as well.
    state->elapsed += (state->unscaled ? unscaledSeconds : scaledSeconds) * timeScale;
    try {
      state->PlayTo(state->elapsed);
    } catch (const std::exception& error) {
      // A tween that throws is ended, so it does not fail again every frame, and the others still
      // play. An exception from a child ends its whole sequence.
      state->over = true;
      ReportFailure(state->target.Find(), error);
    }
  }
}

void Tweens::Kill(std::string_view id) {
  for (const auto& state : WithId(id)) state->over = true;
}

void Tweens::Kill(const Object* target) {
  for (const auto& state : WithTarget(target)) state->over = true;
}

void Tweens::Complete(const Object* target) {
  for (const auto& state : WithTarget(target)) CompleteNow(*state);
}

void Tweens::KillAll() {
  // The states are marked as well as dropped, since an update in progress holds its own copies of
  // them.
  for (const auto& state : std::exchange(running, {})) state->over = true;
}

bool Tweens::IsTweening(std::string_view id) { return !WithId(id).empty(); }

bool Tweens::IsTweening(const Object* target) { return !WithTarget(target).empty(); }
