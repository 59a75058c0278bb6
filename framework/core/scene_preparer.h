#pragma once

#include "framework/core/executors.h"
#include "framework/core/scene_catalogue.h"

/// Searches and clean-ups within one scene. They pass over objects that are switched off.
class KZ_SceneManagement_SceneUtilities {
 public:
  template <class T>
  static std::vector<T*> FindComponentsInScene(const Scene& scene) {
    return SceneObject::ComponentsOf<T>(scene.Objects());
  }
  /// Null when there is none.
  template <class T>
  static T* FindComponentInScene(const Scene& scene) {
    const std::vector<T*> all = FindComponentsInScene<T>(scene);
    return all.empty() ? nullptr : all.front();
  }
  /// Destroys the object of every such component.
  template <class T>
  static void CleanInScene(const Scene& scene) {
    for (T* component : FindComponentsInScene<T>(scene)) component->Owner().Destroy();
  }
  /// Removes the cameras and lights that a scene of that type has no business bringing.
  static void PrepareScene(const Scene& scene, SceneType type);
};

/// Removes from its own scene what a designer left there in order to look at it alone.
class KZ_SceneManagement_ScenePreparer : public KZ_Execute_TimeBasedExecutor {
 public:
  void Describe(Fields& fields) override;
  void Execute() override { MakeCleaning(); }
  void MakeCleaning();

  bool cleanLights = false;
  bool cleanCamera = false;
};

class KZ_SceneManagement_ScenePreparerUtility {
 public:
  /// Cleans `scene` as its first preparer says; a scene without one stays as it is.
  static void Prepare(const Scene& scene) { Clean(scene); }
  static void Clean(const Scene& scene);
};

/// Makes its environment scene the active one, so that what is created from then on belongs to it.
class KZ_SceneManagement_EnvironmentSettingsSetter : public Component {
 private:
  void OnStart() override { Owner().GetScene().MakeActive(); }
};
