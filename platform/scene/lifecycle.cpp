/*
 * Turns changes of switches into hook calls, runs the hooks of each frame, and destroys in stages.
 * `Refresh` compares what should run with what does, calls `OnCreate`, `OnEnable` or `OnDisable`,
 * and queues what begins to run. `Start` moves that queue into one list per frame hook, which
 * `RunHook` walks. Hooks may switch, create or destroy things at nearly every step, so flags are
 * set before the hook they guard, and destroyed memory stays in `graveyard` until `EndFrame`.
 */
#include "platform/scene/lifecycle.h"

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace {

std::vector<Ref<Component>> waitingToStart;
// Indexed by `Component::Hook`, so the size must keep up with `kHookCount`.
std::array<std::vector<Ref<Component>>, 3> hookLists;
std::vector<Ref<Object>> doomedObjects;
/// Destroyed, but perhaps still on the call stack.
std::vector<std::unique_ptr<Object>> graveyard;

}  // namespace

void Lifecycle::Wake(const std::vector<SceneObject*>& roots) {
  for (SceneObject* root : roots) {
    // The whole tree is woken before `Refresh`, which would leave a child that is still asleep
    // inactive.
    for (SceneObject* object : root->Subtree(Inactive::Include)) object->asleep_ = false;
  }
  Refresh(roots);
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.active_ && !object.asleep_ && !object.destroyed_ &&
                      (!object.parent_ || object.parent_->activeInHierarchy_);
  // Children depend on this object only through the flag that has not changed, so the walk can
  // stop here.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  for (SceneObject* child : object.children_) Propagate(*child, affected);
}

void Lifecycle::Refresh(const std::vector<SceneObject*>& roots) {
  // All flags are settled before the first hook, which may flip switches again.
  std::vector<Component*> affected;
  for (SceneObject* root : roots) Propagate(*root, affected);
  // A hook may destroy components further on in the list; the graveyard keeps their memory, and
  // `destroyed_` keeps them from waking.
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const auto isAwake = [&] { return component.owner_->activeInHierarchy_ && !component.destroyed_; };
  if (isAwake() && !std::exchange(component.created_, true)) RunGuarded(&component, [&] { component.OnCreate(); });

  // Asked again, since `OnCreate` may have switched the object off or destroyed the component.
  const bool running = isAwake() && component.enabled_;
  // Comes before the test for a change, because a routine started in `OnCreate` has to end even if
  // the component never gets to run.
  if (!running && std::exchange(component.hasStartedRoutines_, false)) Routines::StopAll(component);
  // `running_` is set before the hook, so an `OnEnable` that disables its own component gets its
  // `OnDisable` from the nested call.
  if (running == std::exchange(component.running_, running)) return;
  if (running) waitingToStart.push_back(component);
  RunGuarded(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Start() {
  // Goes by index, because `OnStart` may enable components that are added to this list; they start
  // in the same pass.
  for (size_t i = 0; i < waitingToStart.size(); ++i) {
    Component* component = waitingToStart[i].Get();
    if (!component || !component->running_) continue;
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
      // A component switched off and on again between two runs is still listed, and must not be
      // called twice.
      if (component->listedHooks_[hook] || component->unusedHooks_[hook]) continue;
      component->listedHooks_.set(hook);
      hookLists[hook].push_back(component);
    }
    if (!std::exchange(component->started_, true)) RunGuarded(component, [&] { component->OnStart(); });
  }
  waitingToStart.clear();
}

void Lifecycle::RunHook(int hook, void (Component::*call)()) {
  Start();
  // Tidied before the walk and not during it. Hooks that enable components only lengthen
  // `waitingToStart`, so the list stays still while it is walked.
  std::erase_if(hookLists[hook], [hook](const Ref<Component>& ref) {
    Component* component = ref.Get();
    if (component && component->running_ && !component->unusedHooks_[hook]) return false;
    // Lets `Start` list the component again once it is re-enabled.
    if (component) component->listedHooks_.reset(hook);
    return true;
  });
  for (const Ref<Component>& ref : hookLists[hook]) {
    Component* component = ref.Get();
    // Asked again, as a hook earlier in this walk may have stopped the component.
    if (component && component->running_) RunGuarded(component, [&] { (component->*call)(); });
  }
}

void Lifecycle::FixedUpdate() { RunHook(Component::kFixedUpdate, &Component::OnFixedUpdate); }
void Lifecycle::Update() { RunHook(Component::kUpdate, &Component::OnUpdate); }
void Lifecycle::LateUpdate() { RunHook(Component::kLateUpdate, &Component::OnLateUpdate); }

void Lifecycle::DestroyLater(Object& doomed) { doomedObjects.push_back(doomed); }

void Lifecycle::Finish(const std::vector<Component*>& components) {
  for (Component* component : components) {
    component->destroyed_ = true;
    Refresh(*component);
  }
  // A second pass, so that each of them has had its `OnDisable` before the first `OnDestroy`.
  for (Component* component : components) {
    if (std::exchange(component->created_, false)) RunGuarded(component, [&] { component->OnDestroy(); });
  }
}

void Lifecycle::DestroyNow(Component& component) {
  // Also stops a component that destroys itself again from its own last hooks. If the object is
  // ending, it takes its components with it.
  if (component.destroyed_ || component.owner_->destroyed_) return;
  Finish({&component});
  component.Retire();
  std::erase(component.owner_->components_, &component);
  graveyard.emplace_back(&component);
}

// Takes a copy, since the caller may pass the scene's own `roots_`, which changes while roots are
// removed.
void Lifecycle::DestroyNow(std::vector<SceneObject*> roots) {
  std::erase_if(roots, [](const SceneObject* root) { return root->destroyed_; });
  for (SceneObject* root : roots) {
    for (SceneObject* object : root->Subtree(Inactive::Include)) object->destroyed_ = true;
  }
  Refresh(roots);
  for (SceneObject* root : roots) Finish(root->GetComponentsInChildren<Component>(Inactive::Include));
  // Retiring waits until the last `OnDestroy` has run, since those hooks may still reach one
  // another.
  for (SceneObject* root : roots) {
    for (SceneObject* object : root->Subtree(Inactive::Include)) {
      for (Component* component : object->components_) component->Retire();
      object->Retire();
    }
    std::erase(root->Siblings(), root);
    graveyard.emplace_back(root);
  }
}

void Lifecycle::DestroyNow(Scene& scene) {
  // Repeats, as an `OnDestroy` may have added objects to the scene.
  scene.unloading_ = true;
  while (!scene.roots_.empty()) DestroyNow(scene.roots_);
  std::erase(Scene::Open(), &scene);
  scene.Retire();
  graveyard.emplace_back(&scene);
}

void Lifecycle::EndFrame() {
  // Goes by index, since hooks may doom further objects, which then end in this same pass.
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    Object* doomed = doomedObjects[i].Get();
    // If the object is gone already, `doomed` is null and all three casts give null.
    if (auto* scene = dynamic_cast<Scene*>(doomed)) DestroyNow(*scene);
    if (auto* object = dynamic_cast<SceneObject*>(doomed)) DestroyNow({object});
    if (auto* component = dynamic_cast<Component*>(doomed)) DestroyNow(*component);
  }
  doomedObjects.clear();
  graveyard.clear();
}

void Lifecycle::DestroyEverything() {
  // The oldest scenes hold the managers, which the others still call while they end.
  while (!Scene::Open().empty()) DestroyNow(*Scene::Open().back());
  // Ending the scenes only marked their routines as over. This drops them, with the locals in
  // their frames, while the components' memory still stands.
  Routines::ResumeAtEndOfFrame();
  EndFrame();
}
