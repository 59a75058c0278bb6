#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"
#include "platform/scene/transform.h"

class Component;
class Scene;

/// Whether a search looks at objects that are switched off. The object it starts from is always looked at.
enum class Inactive { Skip, Include };

[[noreturn]] void ThrowMissingComponent(const Object& owner, const std::type_info& type);

/// A named place in a scene, with children and components. Pointers that its searches return are good for the current
/// frame; keep a `Ref` for longer.
class SceneObject final : public Object, public Transform {
 public:
  /// A new active object at its parent's origin; without a parent, at the top of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  /// A copy of this object and all below it, with the same local place. Declared fields are copied, and references
  /// that point into the tree point into the copy.
  SceneObject& Clone(SceneObject* parent) const;
  /// Ends this object and all below it at the end of the frame.
  void Destroy();
  /// The same, at once. The memory stays valid until the end of the frame.
  void DestroyImmediately();

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31.

  /// "Scene/Parent/Name".
  std::string Path() const override;
  Scene& GetScene() const;

  /// The object's own switch.
  bool IsActive() const { return active_; }
  /// Whether its own switch and those of all its ancestors are on.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  /// Null moves the object to the top of its scene.
  void SetParent(SceneObject* parent, bool keepWorldPlace = true);
  /// Moves the object to the top of `scene`, keeping its place in the world.
  void MoveToScene(Scene& scene);
  int SiblingIndex() const;
  /// `index` is clamped.
  void SetSiblingIndex(int index);
  /// True for `ancestor` itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  /// The descendant at `path`, active or not; null when there is none. Each name of "Arm/Hand" is looked for below the
  /// one before it, nearest first, so that the objects in between can be left out.
  SceneObject* Find(std::string_view path) const;
  /// This object and its descendants in hierarchy order: each before its children.
  std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Skip) const;

  /// On an active object, the component is created and enabled before this returns.
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  /// Lets `setUp(component)` fill in fields before the first hook.
  template <class T, class SetUp>
  T& AddComponent(SetUp setUp) {
    auto component = std::make_unique<T>();
    setUp(*component);
    return static_cast<T&>(AddComponent(std::move(component)));
  }
  const std::vector<Component*>& Components() const { return components_; }

  // In the searches below `T` is a component class or an interface. The singular forms give the first, or null.

  template <class T>
  T* GetComponent() const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissingComponent(*this, typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return ComponentsOf<T>({const_cast<SceneObject*>(this)});
  }
  /// Looks at this object, then at its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !parent_ ? component : parent_->GetComponentInParent<T>();
  }
  /// Look at this object, then at its descendants in hierarchy order.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    T* component = GetComponent<T>();
    for (auto child = children_.begin(); !component && child != children_.end(); ++child) {
      if ((*child)->active_ || inactive == Inactive::Include) component = (*child)->GetComponentInChildren<T>(inactive);
    }
    return component;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return ComponentsOf<T>(Subtree(inactive));
  }

  template <class T>
  static std::vector<T*> ComponentsOf(const std::vector<SceneObject*>& objects) {
    std::vector<T*> matches;
    for (const SceneObject* object : objects) {
      for (Component* component : object->components_) {
        if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
      }
    }
    return matches;
  }

 private:
  friend class Lifecycle;
  friend class SceneBuilder;

  SceneObject() = default;
  /// An object that stays asleep, with all that is added to it, until `Lifecycle::Wake`.
  static SceneObject& CreateAsleep(std::string name, SceneObject* parent, Scene& scene);
  SceneObject& CopyStructure(SceneObject* parent, std::map<const Object*, Object*>& copies) const;
  void Attach(SceneObject* parent, Scene& scene, bool keepWorldPlace);
  std::vector<SceneObject*>& Siblings() const;

  Scene* scene_ = nullptr;  ///< Only of an object at the top.
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;  ///< Owned.
  std::vector<Component*> components_;  ///< Owned.
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool asleep_ = true;
  bool destroyed_ = false;
};

/// The objects at `path` (see `SceneObject::Find`) that lie least deep among `level` and its descendants.
std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> level, std::string_view path);
