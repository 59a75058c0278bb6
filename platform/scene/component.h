#pragma once

#include <bitset>

#include "platform/base/callback.h"
#include "platform/data/asset.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

/// A piece of behaviour on a scene object. It is *running* while it is enabled and its object is active in the
/// hierarchy. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
 public:
  /// Declares the fields that data sets and copies carry over. An override begins with its base class's.
  virtual void Describe(Fields&) {}

  SceneObject& Owner() const { return *owner_; }
  std::string Path() const override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  /// Removes this component, and not its object, at the end of the frame.
  void Destroy();
  /// The same, at once. The memory stays valid until the end of the frame.
  void DestroyImmediately();

  /// Runs `routine` to its first wait. It ends when this component stops running, and does not start if the component
  /// is disabled or inactive already.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id) { Routines::Stop(id); }
  void StopAllRoutines() { Routines::StopAll(*this); }

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class SceneBuilder;
  enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kHookCount };

  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update, when all that was loaded in the same frame has been created.
  virtual void OnStart() {}
  // Reaching one of these three shows that the class does not override it, so it is not called again.
  virtual void OnFixedUpdate() { unusedHooks_.set(kFixedUpdate); }
  virtual void OnUpdate() { unusedHooks_.set(kUpdate); }
  virtual void OnLateUpdate() { unusedHooks_.set(kLateUpdate); }
  virtual void OnDisable() {}
  /// Once, if `OnCreate` ran. Everything destroyed with it can still be reached.
  virtual void OnDestroy() {}

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool hasStartedRoutines_ = false;
  std::bitset<kHookCount> unusedHooks_;
  std::bitset<kHookCount> listedHooks_;
};

/// The running components of one class, for the system that serves them. Each adds itself when it is enabled and
/// removes itself when it is disabled.
template <class T>
class RunningList {
 public:
  static void Add(T& component) { all_.push_back(&component); }
  static void Remove(T& component) { std::erase(all_, &component); }

  /// In the order they were enabled. For walks that enable and disable nothing.
  static const std::vector<T*>& All() { return all_; }
  /// Calls `visit` for each, guarded like a hook; it may run game code.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (T* component : std::vector(all_)) {
      if (component->IsActiveAndEnabled()) RunGuarded(component, [&] { visit(*component); });
    }
  }

 private:
  static inline std::vector<T*> all_;
};
