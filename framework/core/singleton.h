#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

/// The base of a manager `T` that exists once. It registers when its component is created; one that comes while another
/// is registered destroys its own object, and is never initialised.
template <class T>
class KZ_Patterns_SingletonMono : public Component {
 public:
  /// When there is none, makes one in the active scene, with which it will end.
  static T& Instance() {
    return instance_ ? *instance_ : SceneObject::Create(TypeName<T>()).template AddComponent<T>();
  }
  static bool IsNull() { return !instance_; }

  void Describe(Fields& fields) override { fields.Add("dontDestroyOnLoad", dontDestroyOnLoad); }

  /// Read after the initialisation, which may set it.
  bool dontDestroyOnLoad = false;

 protected:
  /// The manager's initialisation.
  virtual void UseThisInsteadOfAwake() {}
  void Unregister() {
    if (instance_.GetHandle() == GetHandle()) instance_ = nullptr;
  }

 private:
  void OnCreate() final {
    if (instance_) return Owner().DestroyImmediately();
    instance_ = static_cast<T*>(this);
    UseThisInsteadOfAwake();
    if (dontDestroyOnLoad) Owner().MoveToScene(Scene::Persistent());
  }

  static inline Ref<T> instance_;
};
