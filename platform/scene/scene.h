#pragma once

#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/scene/scene_object.h"

class DataNode;

/// Objects that are loaded and unloaded together. Any number of scenes are open side by side.
class Scene final : public Object {
 public:
  /// Opens scenes/<name>.yaml beside the open scenes, and creates and enables its components.
  /// A fault in the file throws `DataError` and leaves nothing behind.
  static Scene& Load(const std::string& name);
  /// The same for a list of objects that is already parsed.
  static Scene& Load(const std::string& name, const DataNode& objects);
  /// Whether there is a scene file of that name.
  static bool Exists(const std::string& name);
  /// Ends the scene and its objects at the end of the frame.
  void Unload();

  /// The open scene of that name, if any; one that is being unloaded does not count.
  static Scene* Find(std::string_view name);
  /// Where new objects go: the last scene made active while it is open, else the oldest open one.
  static Scene& Active();
  void MakeActive();
  /// The scene that is never unloaded, for objects that survive every load.
  static Scene& Persistent();

  const std::string& Name() const { return name_; }
  std::string Path() const override { return name_; }
  const std::vector<SceneObject*>& Roots() const { return roots_; }
  /// In hierarchy order.
  std::vector<SceneObject*> Objects(Inactive inactive = Inactive::Skip) const;

  // Searches through all open scenes, oldest first. They visit every object: not for each frame.
  static std::vector<SceneObject*> AllObjects(Inactive inactive = Inactive::Skip);
  static SceneObject* FindWithTag(std::string_view tag);
  template <class T>
  static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    return SceneObject::ComponentsOf<T>(AllObjects(inactive));
  }
  template <class T>
  static T* FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> all = FindComponents<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  explicit Scene(std::string name) : name_(std::move(name)) {}
  /// The open scenes, oldest first. Owned.
  static std::vector<Scene*>& Open();

  std::string name_;
  std::vector<SceneObject*> roots_;  ///< Owned.
  bool unloading_ = false;
};
