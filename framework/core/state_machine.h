#pragma once

#include "framework/events/event_listener.h"

class KZ_StateSystem_BehaviourProcessor;

class KZ_StateSystem_IBehaviourProcess : public KZ_EventSystem_IEventSubscriber {
 public:
  virtual void SetProcessor(KZ_StateSystem_BehaviourProcessor& behaviourProcessor) = 0;
  virtual void InitState() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

 protected:
  ~KZ_StateSystem_IBehaviourProcess() = default;
};

/// A state: a component on an object of its own, made when it is entered and destroyed when it is left. It gets
/// `SetProcessor`, `InitState`, `OnEnter` and `SubscribeEvents` in that order, and later `OnExit` and
/// `UnsubscribeEvents`.
class KZ_StateSystem_BehaviourProcess : public Component, public KZ_StateSystem_IBehaviourProcess {
 public:
  void SetProcessor(KZ_StateSystem_BehaviourProcessor& behaviourProcessor) override;
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}

  Ref<KZ_StateSystem_BehaviourProcessor> BehaviourProcessor;

 protected:
  void OnDisable() override { UnsubscribeEvents(); }
};

/// A state class as a value.
struct StateType {
  template <std::derived_from<KZ_StateSystem_BehaviourProcess> T>
  static StateType Of() {
    return {&typeid(T),
            [](SceneObject& object) -> KZ_StateSystem_BehaviourProcess& { return object.AddComponent<T>(); }};
  }

  const std::type_info* info;
  KZ_StateSystem_BehaviourProcess& (*addTo)(SceneObject& object);
};

/// The host of a state machine.
class KZ_StateSystem_BehaviourProcessor : public KZ_EventSystem_EventListener {
 public:
  /// Leaves the current state now, and enters the new one after `delay` seconds or, without a delay, within this call.
  /// A request that comes during the delay replaces the one that waits.
  void SetBehaviour(StateType type, float delay = 0);
  template <class T>
  void SetBehaviour(float delay = 0) {
    SetBehaviour(StateType::Of<T>(), delay);
  }

  /// Null from the moment a state is left until the next is entered.
  KZ_StateSystem_BehaviourProcess* CurrentBehaviour() const { return current_.Get(); }
  /// Whether a state has been left and the next is still to come.
  bool IsBetweenStates() const { return isBetweenStates_; }

  void CreateBehaviour(StateType type);
  void DestroyCurrentBehaviourIfExists();

 protected:
  void OnDisable() override;

 private:
  Routine CreateAfter(StateType type, float delay);

  Ref<KZ_StateSystem_BehaviourProcess> current_;
  RoutineId pendingChange_{};
  bool isBetweenStates_ = false;
};
