#pragma once

#include "framework/core/scene_bundle.h"

struct SceneLoadingData {
  std::string coreToLoad;
  KZ_SceneManagement_ActiveSceneBundle currentScenes;
};

/// Changes level by swapping one core's bundle of scenes for another's, beside the loader scene, which stays.
class KZ_SceneManagement_SceneLoader : public KZ_Patterns_SingletonMono<KZ_SceneManagement_SceneLoader> {
 public:
  /// Raised just before the old scenes go.
  static inline Signal<const SceneLoadingData&> ScenesRemoving;

  /// One load runs at a time, and takes the last core asked for before it loads its scenes. A fault in the data is
  /// logged and ends the load.
  void LoadCore(const std::string& coreName);

  /// The core that was last asked for.
  const std::string& CoreName() const { return coreName_; }
  bool IsLoading() const { return isLoading_; }
  /// Empty before the first load.
  const KZ_SceneManagement_ActiveSceneBundle& ActiveSceneBundle() const { return activeSceneBundle_; }
  int ActiveSceneCount() const { return static_cast<int>(activeSceneBundle_.sceneItems.size()); }
  /// Null when no scene of that type is loaded.
  Scene* GetScene(SceneType type) const { return Scene::Find(activeSceneBundle_.GetScene(type)); }
  SceneLoadingData GetSceneLoadingData() const { return {coreName_, activeSceneBundle_}; }

 private:
  Routine Load();
  Routine SwapScenes();
  void SetScenesNotToRemoveIfExists();
  Routine RemoveCurrentScenes();
  void LoadActiveScene();
  /// While the fader still hides the screen, so that no frame of play waits for the driver: the renderers that came
  /// since the last load, wherever they are now. The driver keeps what it compiled.
  void PrepareNewScenes();

  std::string coreName_;
  KZ_SceneManagement_ActiveSceneBundle activeSceneBundle_;
  bool isLoading_ = false;
  std::vector<KZ_SceneManagement_ActiveSceneItem> _scenesNotToRemove;
  /// The interface draws with the same few states in every scene, so its shaders need compiling only once.
  bool interfacePrepared_ = false;
};

class KZ_SceneManagement_SceneObjectHelper {
 public:
  /// Throws when no scene of that type is loaded.
  static void MoveToScene(SceneObject& object, SceneType type);
};
