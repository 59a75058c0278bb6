#pragma once

#include <string>

#include "framework/core/scene_catalogue.h"

/// Lets designers and playtests begin at a given scene, rather than where the saves say.
class KZ_GameManagement_GameStartInitializerInEditor {
 public:
  /// Call it right after the loader scene has opened. For a core or a level scene, it saves the progress that leads
  /// there; any other scene needs nothing.
  static void OnGameStarted(const std::string& sceneName);
  /// For a start with `LoadCoreByProgression` off: the same, and a scene that the catalogue lacks opens by itself.
  static void Open(const std::string& sceneName);

 private:
  static void Init();
  static SceneType DetermineSceneType(const std::string& sceneName);
  static void HandleIfCore(const std::string& coreName);
  static void HandleIfLevel(const std::string& levelName);
  static void SetProgressionToCore(const std::string& coreName);
};
