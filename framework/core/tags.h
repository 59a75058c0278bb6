#pragma once

#include "platform/scene/component.h"

// Finding things by the tags of scene objects.

class KZ_Utility_ComponentUtilities {
 public:
  /// Whether the component's object has any of the tags.
  static bool CompareTags(const Component& component, const std::vector<std::string>& tags);
};

class KZ_Utility_ChildrenHelper {
 public:
  /// The first direct child with the tag, or null.
  static SceneObject* GetChildWithTag(const SceneObject& parent, std::string_view tag, Inactive inactive);
  /// All descendants with the tag, in hierarchy order.
  static std::vector<SceneObject*> GetChildrenWithTag(const SceneObject& parent, std::string_view tag,
                                                      Inactive inactive);
  /// Appends `added` to `main`, and returns that.
  template <class Item>
  static std::vector<Item>& Sum(std::vector<Item>& main, std::vector<Item> added) {
    std::ranges::move(added, std::back_inserter(main));
    return main;
  }
};

/// Finds the target of another component.
class KZ_TargetSystem_TargetGetter : public Component {
 public:
  /// `T` is a component class, or `SceneObject`. Null when there is no target.
  template <class T>
  T* GetTarget() const {
    SceneObject* target = FindTarget();
    if constexpr (std::same_as<T, SceneObject>) {
      return target;
    } else {
      return target ? target->GetComponent<T>() : nullptr;
    }
  }

 private:
  virtual SceneObject* FindTarget() const = 0;
};

/// Looks among the active objects of all scenes.
class KZ_TargetSystem_TargetGetterByTag : public KZ_TargetSystem_TargetGetter {
 public:
  void Describe(Fields& fields) override { fields.Require("targetTag", targetTag); }

  std::string targetTag;

 private:
  SceneObject* FindTarget() const override;
};

/// Looks among the active descendants of `parent`.
class KZ_TargetSystem_TargetGetterTagWithChildren : public KZ_TargetSystem_TargetGetter {
 public:
  void Describe(Fields& fields) override;

  std::string targetTag;
  Ref<SceneObject> parent;

 private:
  SceneObject* FindTarget() const override;
};
