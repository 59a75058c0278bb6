#pragma once

#include <set>

#include "platform/animation/animator_graph.h"
#include "platform/animation/bound_clip.h"
#include "platform/scene/component.h"

/// Plays the states of a `graph`, or just one `clip`, on its object and those below it. Disabling it freezes it;
/// switching its object off also takes it back to its first states.
class Animator : public Component {
 public:
  struct StateInfo {
    std::string name;
    float length = 0;          ///< Of its clip, in seconds.
    float normalizedTime = 0;  ///< How many times the clip has been played.
  };

  void Describe(Fields& fields) override;

  /// Starts that state from its beginning, and drops the triggers that are waiting. Throws when there is no such state.
  void Play(std::string_view state);
  StateInfo CurrentState(int layer = 0);

  /// A trigger waits until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  /// Moves the parameter `seconds` of the way along an approach to `value` that takes about `dampTime`.
  void SetFloat(const std::string& name, float value, float dampTime, float seconds);
  float GetFloat(const std::string& name) const;
  /// Throws when there is no such layer.
  void SetLayerWeight(std::string_view layer, float weight);

  /// This animator's copies of the behaviours of class `T`.
  template <class T>
  std::vector<T*> Behaviours() {
    std::vector<T*> matches;
    for (const Layer& layer : Layers()) {
      for (const State& state : layer.states) {
        for (const auto& behaviour : state.behaviours) {
          if (T* match = dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
        }
      }
    }
    return matches;
  }

  /// How far the root motion of this frame carries the object, in the world.
  Vec3 DeltaPosition() const;
  void ApplyRootMotion() { Owner().SetPosition(Owner().Position() + DeltaPosition()); }

  std::shared_ptr<const AnimatorGraph> graph;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  bool unscaledTime = false;
  /// Root motion, in metres a second along the object's own axes. A clip that walks on the spot keys it, so it fades
  /// and mixes with the pose.
  Vec3 rootVelocity{0};
  /// Each frame, once the pose is on the objects. Whoever listens applies the root motion in the animator's place.
  Signal<> RootMoved;
  /// Given the name of each event of a clip, once the frame's pose is on the objects.
  Signal<const std::string&> EventReached;

 private:
  friend void UpdateAnimations();

  struct State {
    const AnimatorGraph::State* source;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    std::optional<BoundClip> clip;
  };
  struct Playing {
    int state = 0;
    float time = 0;
  };
  struct Layer {
    const AnimatorGraph::Layer* source;
    float weight;
    std::vector<State> states;
    Playing current;
    std::optional<Playing> left;  ///< Until it has faded out.
    float fade = 0;
    float faded = 0;
    int entered = -1;  ///< The state whose behaviours have been entered.
    bool restarted = false;
    AnimatedPose pose;
  };

  void OnEnable() override { RunningList<Animator>::Add(*this); }
  void OnDisable() override;

  /// The steps of a frame.
  void Advance();
  void Overlay();
  void Notify();

  std::vector<Layer>& Layers();
  void Enter(Layer& layer, int state, float fade);
  bool Allows(const Layer& layer, const AnimatorGraph::Transition& transition) const;
  void TakeTransition(Layer& layer);
  void Run(const Layer& layer, Playing& playing, float seconds) const;
  AnimatedPose Sample(Layer& layer, const Playing& playing);
  AnimatedPose PoseOf(Layer& layer);
  void RunBehaviours(Layer& layer, int state, void (StateBehaviour::*hook)(Animator&));

  std::shared_ptr<const AnimatorGraph> running_;
  std::vector<Layer> layers_;
  std::map<std::string, float> parameters_;
  std::set<std::string> triggers_;
  std::map<const AnimatedProperty*, Vec4> found_;  ///< How each property was before this animator first drove it.
  std::vector<std::string> events_;
};
