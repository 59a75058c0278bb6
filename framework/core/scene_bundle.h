#pragma once

#include "framework/core/scene_catalogue.h"

struct KZ_SceneManagement_ActiveSceneItem {
  bool operator==(const KZ_SceneManagement_ActiveSceneItem& other) const {
    return sceneType == other.sceneType && sceneSerializationData == other.sceneSerializationData;
  }

  SceneReference sceneSerializationData;
  SceneType sceneType = SceneType::Core;
  SceneLoadingType sceneLoadingType = SceneLoadingType::Override;
};

/// The scenes that are loaded together: at most one of each type.
struct KZ_SceneManagement_ActiveSceneBundle {
  /// Does nothing when there is a scene of that type already.
  void Add(KZ_SceneManagement_ActiveSceneItem item);
  bool Contains(SceneType type) const;
  /// The scene's name; empty when there is none of that type.
  std::string GetScene(SceneType type) const;

  std::vector<KZ_SceneManagement_ActiveSceneItem> sceneItems;
};

/// Turns the catalogue and the player's progress into the scenes to load. An empty list in the catalogue throws.
class KZ_SceneManagement_LoaderDataPreparer : public KZ_Patterns_SingletonMono<KZ_SceneManagement_LoaderDataPreparer> {
 public:
  /// The core of the level that is due.
  SceneReference GetCurrentCore() const;
  std::optional<SceneReference> GetAdditionalCore(const std::string& id) const;
  /// The core's level counter steps through its levels, environments and interfaces, each list round and round.
  KZ_SceneManagement_ActiveSceneBundle GetActiveSceneBundleForCore(const std::string& coreName) const;
  SceneReference GetCurrentLevelForCore(const std::string& coreName) const;
};
