#pragma once

#include <vector>

class Component;
class Object;
class Scene;
class SceneObject;

/// Calls the hooks of components, and destroys what has ended. For the platform's own use.
class Lifecycle {
 public:
  /// Lets trees that have been built and linked come to life.
  static void Wake(const std::vector<SceneObject*>& roots);
  /// Brings hooks in line with switches that have changed.
  static void Refresh(const std::vector<SceneObject*>& roots);
  static void Refresh(Component& component);

  /// `doomed` is a scene, a scene object or a component.
  static void DestroyLater(Object& doomed);
  static void DestroyNow(std::vector<SceneObject*> roots);
  static void DestroyNow(Component& component);

  // The phases of a frame. Each begins by starting the components that are waiting to.
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  static void EndFrame();

  /// Ends every scene, the newest first.
  static void DestroyEverything();

 private:
  static void Propagate(SceneObject& object, std::vector<Component*>& affected);
  static void Start();
  static void RunHook(int hook, void (Component::*call)());
  static void Finish(const std::vector<Component*>& components);
  static void DestroyNow(Scene& scene);
};
