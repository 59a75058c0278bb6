/*
 * Switches marked objects on and off by their distance from a target. OnStart of the marked object
 * creates the checker, schedules its start and connects its signals. The checker's routine then
 * measures at intervals and emits a signal when the state has to change, which ends in the marked
 * object's virtual handlers.
 */
#include "framework/extras/activation.h"

#include "framework/core/delays.h"
#include "platform/base/log.h"

namespace {

using Activator = KZ_Optimization_ObjectActivator;
using Marked = KZ_Optimization_ActivatedObject;

constexpr float kSecondsToFirstStart = 1;
constexpr float kSecondsToFirstCheck = 0.1f;

// Points from the target to the marked object; IsObjectBehind depends on that direction.
Vec3 FromTarget(const Marked& marked) { return marked.Owner().Position() - marked.targetObject->Position(); }

}  // namespace

void Activator::StartActivate(Marked& object) {
  objectToActivate = object;
  StartRoutine(Check());
}

Routine Activator::Check() {
  co_await Wait::Seconds(kSecondsToFirstCheck);
  while (objectToActivate) {
    HandleActivation();
    co_await Wait::Seconds(objectToActivate->checkInterval);
  }
  Log::Warning("{} target object is destroyed", Owner().name);
}

// With a distance of 5, an object at 4.9 is needed and one at exactly 5 is not.
bool Activator::DoNeedToBeActive() const {
  return glm::length(FromTarget(*objectToActivate)) < objectToActivate->distanceToActivate;
}

void Activator::HandleActivation() {
  const bool needed = DoNeedToBeActive();
  // Signals go out only on a change. IsActive starts as true, so the first check does nothing for
  // a near object and switches off a far one.
  if (needed == objectToActivate->IsActive) return;
  needed ? MakeObjectActivate() : MakeObjectDeactivate();
  objectToActivate->IsActive = needed;
}

void Activator::MakeObjectDestroy() {
  // Emitted first, while the checker that owns the signal still exists.
  DeactivatePermanent.Emit();
  Owner().Destroy();
}

bool KZ_Optimization_ObjectActivatorDestroyIfBehind::IsObjectBehind() const {
  // A target at z 10 facing +z and an object at z 4 give (0, 0, -6) · (0, 0, 1) = -6, so the
  // object is behind. Exactly abreast gives 0, which is not.
  return glm::dot(FromTarget(*objectToActivate), objectToActivate->targetObject->Forward()) < 0;
}

void Marked::Describe(Fields& fields) {
  fields.Add("disable", disable);
  fields.Add("distanceToActivate", distanceToActivate);
  fields.Require("targetObject", targetObject);
  fields.Add("checkInterval", checkInterval);
  fields.Add("showGizmo", showGizmo);
  fields.Add("deactivatePermanent", deactivatePermanent);
}

void Marked::OnStart() {
  if (!disable) return;
  SceneObject& checker = SceneObject::Create(Owner().name + "_ObjectActivator");
  checker.MoveToScene(Owner().GetScene());
  _objectActivator = AddObjectActivatorComponent(checker);
  DelayUtility::DelayedCall(_objectActivator.Get(), kSecondsToFirstStart,
                            {this, [this] { _objectActivator->StartActivate(*this); }});
  SubscribeEvents();
}

Activator& Marked::AddObjectActivatorComponent(SceneObject& checker) {
  // The plain activator never emits DeactivatePermanent; an object it switches off can come back.
  return deactivatePermanent ? checker.AddComponent<KZ_Optimization_ObjectActivatorDestroyIfBehind>()
                             : checker.AddComponent<Activator>();
}

void Marked::SubscribeEvents() {
  _objectActivator->Activate.Connect(this, &Marked::OnActivate);
  _objectActivator->Deactivate.Connect(this, &Marked::OnDeactivate);
  _objectActivator->DeactivatePermanent.Connect(this, &Marked::OnDeactivatePermanent);
}

void Marked::UnsubscribeEvents() {
  // There is no checker when `disable` was false at the start, or when OnStart never ran.
  if (!_objectActivator) return;
  _objectActivator->Activate.Disconnect(this);
  _objectActivator->Deactivate.Disconnect(this);
  _objectActivator->DeactivatePermanent.Disconnect(this);
}

void Marked::OnDrawGizmos(Gizmos& gizmos) const {
  if (showGizmo) gizmos.WireSphere(Owner().Position(), distanceToActivate, kWhite);
}
