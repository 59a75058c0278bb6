/*
 * Plays an animator graph. In each frame `Advance` takes transitions, moves the clocks on and
 * drives the base pose, `Overlay` mixes the further layers over it, and `Notify` applies root
 * motion, runs the state behaviours and gives out clip events. `Layers` builds the playing state
 * on first use. Parameters and triggers are shared by the layers, which are handled in order, so a
 * trigger used up by one is gone for those after it.
 */
#include "platform/animation/animator.h"

#include <fmt/core.h>

#include "platform/base/clock.h"
#include "platform/data/types.h"

namespace {

using Test = AnimatorGraph::Condition::Test;

// Goes through the type's name and its fields, so a copy takes over only what the behaviour lists
// in `Describe`.
std::unique_ptr<StateBehaviour> CopyOf(const StateBehaviour& original) {
  std::unique_ptr<DataAsset> copy = Types::MakeDataAsset(DataNode(Types::NameOf(typeid(original))));
  Fields::Of(*copy).CopyFrom(Fields::Of(original), {});
  return std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(copy.release()));
}

float LengthOf(const AnimatorGraph::State& state) { return state.clip ? state.clip->length : 0; }

float SecondsOf(const Animator& animator) {
  return animator.speed * (animator.unscaledTime ? Clock::UnscaledDelta() : Clock::Delta());
}

}  // namespace

void Animator::Describe(Fields& fields) {
  fields.Add("graph", graph);
  fields.Add("clip", clip);
  fields.Add("speed", speed);
  fields.Add("unscaledTime", unscaledTime);
  fields.Add("rootVelocity", rootVelocity);
}

Vec3 Animator::DeltaPosition() const { return Owner().Rotation() * rootVelocity * SecondsOf(*this); }

std::vector<Animator::Layer>& Animator::Layers() {
  if (running_) return layers_;
  // Settled at the first call: changing `graph` or `clip` later has no effect on what plays.
  // `running_` also keeps alive the graph that the `source` pointers of layers and states point
  // into.
  running_ = graph;
  if (!running_) {
    // A lone clip becomes a base layer of one state, so everything else can count on having a
    // graph. Without a clip that state is simply empty.
    const auto single = std::make_shared<AnimatorGraph>();
    single->base.states = {{clip ? clip->Name() : "", clip}};
    running_ = single;
  }
  const auto add = [&](const AnimatorGraph::Layer& source) {
    Layer& layer = layers_.emplace_back(&source, source.weight);
    for (const AnimatorGraph::State& state : source.states) {
      State& own = layer.states.emplace_back(&state);
      for (const auto& behaviour : state.behaviours) own.behaviours.push_back(CopyOf(*behaviour));
    }
  };
  add(running_->base);
  std::ranges::for_each(running_->layers, add);
  return layers_;
}

void Animator::Play(std::string_view state) {
  triggers_.clear();
  for (Layer& layer : Layers()) {
    if (const int index = layer.source->IndexOf(state); index >= 0) return Enter(layer, index, 0);
  }
  throw std::invalid_argument(fmt::format("{} has no state '{}'", Path(), state));
}

Animator::StateInfo Animator::CurrentState(int layer) {
  const Playing& current = Layers().at(layer).current;
  const AnimatorGraph::State& state = layers_[layer].source->states[current.state];
  const float length = LengthOf(state);
  // At time 3 in a clip of 2 seconds this gives 1.5. A state without a clip gives 0 rather than a
  // division by zero.
  return {state.name, length, length > 0 ? current.time / length : 0};
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float seconds) {
  // The exponential makes the result independent of the frame rate: two steps of 0.1 s close as
  // much of the gap as one of 0.2 s. With `dampTime` and `seconds` both 0.2, about 63% of it is
  // closed. A `dampTime` of 0 sets the value at once.
  SetFloat(name, Lerp(GetFloat(name), value, dampTime > 0 ? 1 - std::exp(-seconds / dampTime) : 1));
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
  const auto found = std::ranges::find(Layers(), layer, [](const Layer& one) { return one.source->name; });
  if (found == layers_.end()) throw std::invalid_argument(fmt::format("{} has no layer '{}'", Path(), layer));
  found->weight = Clamp01(weight);
}

void Animator::OnDisable() {
  RunningList<Animator>::Remove(*this);
  // Only the component was disabled, so states, times and waiting triggers are kept and it goes on
  // from there.
  if (Owner().IsActiveInHierarchy()) return;
  triggers_.clear();
  events_.clear();
  // Uses `layers_` and not `Layers()`, so that an animator which never ran is not built just to be
  // reset.
  for (Layer& layer : layers_) Enter(layer, 0, 0);
}

void Animator::Enter(Layer& layer, int state, float fade) {
  // A state that was never shown has nothing to fade out or put back, but the one before it may.
  if (!layer.restarted) layer.left = layer.current;
  layer.current = {state};
  layer.fade = fade;
  layer.faded = 0;
  layer.restarted = true;
}

bool Animator::Allows(const Layer& layer, const AnimatorGraph::Transition& transition) const {
  const AnimatorGraph::State& state = layer.source->states[layer.current.state];
  const auto triggered = [&](const auto& condition) { return triggers_.contains(condition.parameter); };
  // Out of any state and into the present one, only a trigger leads: a bool would restart it in every frame.
  const bool leaves = transition.from.empty()
                          ? transition.to != state.name || std::ranges::any_of(transition.when, triggered)
                          : transition.from == state.name;
  // A state without a clip has length 0, so `atEnd` is met there as soon as it is entered.
  if (!leaves || (transition.atEnd && layer.current.time < LengthOf(state))) return false;
  return std::ranges::all_of(transition.when, [&](const AnimatorGraph::Condition& condition) {
    // A waiting trigger counts as 1 whatever float has the same name: "Knock" and "Knock > 0.5"
    // hold, "not Knock" does not.
    const float value = triggered(condition) ? 1 : GetFloat(condition.parameter);
    if (condition.test == Test::Above) return value > condition.threshold;
    if (condition.test == Test::Below) return value < condition.threshold;
    return (value != 0) == (condition.test == Test::Set);
  });
}

void Animator::TakeTransition(Layer& layer) {
  for (const AnimatorGraph::Transition& transition : layer.source->transitions) {
    if (!Allows(layer, transition)) continue;
    // Triggers are used up only by the transition that is taken; those of a refused one go on
    // waiting.
    for (const AnimatorGraph::Condition& condition : transition.when) triggers_.erase(condition.parameter);
    return Enter(layer, layer.source->IndexOf(transition.to), transition.fade);
  }
}

void Animator::Run(const Layer& layer, Playing& playing, float seconds) const {
  const AnimatorGraph::State& state = layer.source->states[playing.state];
  // With a time parameter neither the clock nor the state's speed counts, and the clip stands
  // wherever the parameter puts it.
  playing.time = state.timeParameter.empty() ? playing.time + seconds * state.speed : GetFloat(state.timeParameter);
}

void Animator::Advance() {
  const float seconds = SecondsOf(*this);
  for (Layer& layer : Layers()) {
    TakeTransition(layer);
    // Read after the transition, so that a state just entered gives its events from its own
    // beginning and not from the time of the one before.
    const float before = layer.current.time;
    Run(layer, layer.current, seconds);
    // The state being left keeps moving while it fades, but its events are no longer collected.
    if (layer.left) Run(layer, *layer.left, seconds);
    layer.faded += seconds;
    if (const auto& playing = layer.source->states[layer.current.state].clip) {
      std::ranges::move(playing->EventsBetween(before, layer.current.time), std::back_inserter(events_));
    }
    layer.pose = PoseOf(layer);
  }
  // The base pose is driven without a weight, and `Overlay` starts from the second layer, so the
  // base layer's own weight plays no part.
  layers_.front().pose.Drive();
}

AnimatedPose Animator::Sample(Layer& layer, const Playing& playing) {
  State& state = layer.states[playing.state];
  if (!state.source->clip) return {};
  if (!state.clip) {
    // Binds the clip on first use and samples it at 0 just to learn which properties it drives.
    // `try_emplace` keeps the value noted first, so a clip bound later does not replace it with a
    // newer one.
    for (const auto& entry : state.clip.emplace(state.source->clip, Owner()).Sample(0).entries) {
      found_.try_emplace(entry.property, entry.property->Underlying());
    }
  }
  return state.clip->Sample(playing.time);
}

// Both states are sampled before anything is mixed, which also makes sure that `found_` knows the
// properties of both. What only the old clip drove is added to the pose, either held where it is
// or heading back to its found value.
AnimatedPose Animator::PoseOf(Layer& layer) {
  AnimatedPose pose = Sample(layer, layer.current);
  if (!layer.left) return pose;
  const AnimatedPose before = Sample(layer, *layer.left);
  const bool keepPose = layer.source->states[layer.left->state].keepPose;
  for (const auto& [property, value] : before.entries) {
    if (!pose.Find(property)) pose.entries.push_back({property, keepPose ? value : found_[property]});
  }
  // The pose returned here still includes the properties added above, so the last frame of a fade
  // puts them back before the old state is forgotten. A fade of 0 ends here at once and never
  // reaches the division below.
  if (layer.faded >= layer.fade) {
    layer.left.reset();
    return pose;
  }
  for (auto& [property, value] : pose.entries) {
    const Vec4* from = before.Find(property);
    // With a fade of 0.2 s and 0.05 s gone, the mix is a quarter of the way to the new value. A
    // property that the old clip did not drive starts from its found value.
    value = property->Mix(from ? *from : found_[property], value, layer.faded / layer.fade);
  }
  return pose;
}

void Animator::Overlay() {
  for (const Layer& layer : std::span(Layers()).subspan(1)) layer.pose.Overlay(layer.weight);
}

void Animator::RunBehaviours(Layer& layer, int state, void (StateBehaviour::*hook)(Animator&)) {
  if (state < 0) return;
  for (const auto& behaviour : layer.states[state].behaviours) std::invoke(hook, *behaviour, *this);
}

void Animator::Notify() {
  if (RootMoved.HasListeners()) {
    RootMoved.Emit();
  } else if (rootVelocity != Vec3(0)) {
    ApplyRootMotion();
  }
  for (Layer& layer : layers_) {
    // The flag is cleared before the hooks run, so a `Play` called from one of them is kept and
    // gets its own exit and enter later. An `entered` of -1 marks a layer's first time, when there
    // is no state to exit.
    if (std::exchange(layer.restarted, false) || layer.entered < 0) {
      RunBehaviours(layer, std::exchange(layer.entered, layer.current.state), &StateBehaviour::OnStateExit);
      RunBehaviours(layer, layer.entered, &StateBehaviour::OnStateEnter);
    } else {
      RunBehaviours(layer, layer.entered, &StateBehaviour::OnStateUpdate);
    }
  }
  // The list is taken out first, because a listener may switch the object off, and `OnDisable`
  // clears `events_`.
  for (const std::string& event : std::exchange(events_, {})) EventReached.Emit(event);
}
