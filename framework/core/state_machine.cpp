#include "framework/core/state_machine.h"

namespace {
using Host = KZ_StateSystem_BehaviourProcessor;
}

void KZ_StateSystem_BehaviourProcess::SetProcessor(Host& behaviourProcessor) {
  BehaviourProcessor = behaviourProcessor;
}

void Host::SetBehaviour(StateType type, float delay) {
  constexpr float kNoDelay = 0.0001f;
  if (!IsActiveAndEnabled()) return;
  isBetweenStates_ = true;
  DestroyCurrentBehaviourIfExists();
  StopRoutine(pendingChange_);
  if (delay > kNoDelay) {
    pendingChange_ = StartRoutine(CreateAfter(type, delay));
  } else {
    CreateBehaviour(type);
  }
}

Routine Host::CreateAfter(StateType type, float delay) {
  co_await Wait::Seconds(delay);
  CreateBehaviour(type);
}

void Host::CreateBehaviour(StateType type) {
  KZ_StateSystem_BehaviourProcess& state = type.addTo(SceneObject::Create(TypeName(*type.info), &Owner()));
  current_ = state;
  isBetweenStates_ = false;
  state.SetProcessor(*this);
  state.InitState();
  state.OnEnter();
  // A state may hand over to the next as it is entered.
  if (CurrentBehaviour() == &state) state.SubscribeEvents();
}

void Host::DestroyCurrentBehaviourIfExists() {
  // Forgotten first, so that nothing its exit sets off can leave it a second time.
  KZ_StateSystem_BehaviourProcess* state = std::exchange(current_, nullptr).Get();
  if (!state) return;
  state->Owner().Destroy();
  state->OnExit();
  state->UnsubscribeEvents();
}

void Host::OnDisable() {
  UnsubscribeEvents();
  DestroyCurrentBehaviourIfExists();
}
