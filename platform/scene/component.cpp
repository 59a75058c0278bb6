/*
 * Hands a component's switches and its end to `Lifecycle`, which calls the hooks, and its routines
 * to `Routines`.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"

std::string Component::Path() const { return owner_->Path() + " (" + Object::Path() + ")"; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::DestroyImmediately() { Lifecycle::DestroyNow(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  // Asks the switches and not `running_`, which is still false during `OnCreate`, so that routines
  // can start there.
  if (!enabled_ || destroyed_ || !owner_->IsActiveInHierarchy()) return {};
  hasStartedRoutines_ = true;
  return Routines::Start(*this, std::move(routine));
}
