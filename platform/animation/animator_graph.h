#pragma once

#include <optional>

#include "platform/animation/clip.h"

class Animator;

/// Code that runs while an animator is in a state. Each animator has copies of its own.
class StateBehaviour : public DataAsset {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

/// The states of an `Animator` and the ways between them:
///
///     type: AnimatorGraph
///     states:                      # it begins in the first
///       - {name: Shut}
///       - {name: Open, clip: animations/door#Open}
///     transitions:                 # the first that applies is taken; without `from`, out of any state
///       - {from: Shut, to: Open, when: [Knock, not locked, speed > 0.5]}
///       - {from: Open, to: Shut, atEnd: true, fade: 0.2}
///     layers:                      # further states and transitions, mixed over these by their weights
///       - {name: Rattle, weight: 0.5, states: [...]}
///
/// Parameters need no declaring: a bare name is a trigger or a bool, and all are 0 until they are set.
class AnimatorGraph : public DataAsset {
 public:
  struct State {
    void Describe(Fields& fields);

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::string timeParameter;  ///< A float that gives the clip's time in seconds, in place of the clock.
    /// On leaving the state, what its clip drove and the next does not goes back to how it was found, unless this is
    /// set.
    bool keepPose = false;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
  };

  struct Condition {
    enum class Test { Set, Clear, Above, Below };

    std::string parameter;
    Test test = Test::Set;
    float threshold = 0;
  };

  struct Transition {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
    std::vector<Condition> when;
    bool atEnd = false;  ///< Waits until the clip has played through once.
    float fade = 0;      ///< Seconds.
  };

  struct Layer {
    void Describe(Fields& fields);
    /// -1 when there is no such state.
    int IndexOf(std::string_view state) const;

    std::string name;
    float weight = 1;
    std::vector<State> states;
    std::vector<Transition> transitions;
  };

  void Describe(Fields& fields) override;

  Layer base;
  std::vector<Layer> layers;

 private:
  void OnLoaded(const DataNode& source) override;
};

template <>
struct Codec<AnimatorGraph::Condition> {
  static void Read(AnimatorGraph::Condition& condition, const DataNode& node, const Linker&);
  static DataNode Write(const AnimatorGraph::Condition& condition);
};
