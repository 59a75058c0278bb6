/*
 * Turns a scene name into the saved progress that leads to it, then loads the matching core. The
 * name is first classified against the catalogue; a level is resolved to the core that lists it
 * and from there takes the core's path. Init must come before any look-up, since it selects the
 * funnel whose scenes are searched.
 */
#include "framework/core/development_start.h"

#include "framework/core/game_manager.h"
#include "framework/core/game_rules.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"

namespace {

using Initializer = KZ_GameManagement_GameStartInitializerInEditor;
using Progression = KZ_ProgressionSystem_ProgressionManager;

KZ_DataControl_GameDataController& Catalogue() { return KZ_DataControl_GameDataController::Instance(); }

/// Whether the default lists or those of any core name the scene in the list that `listOf` picks.
template <class ListOf>
bool IsListed(const std::string& sceneName, ListOf listOf) {
  const auto names = [&](const auto& lists) {
    return std::ranges::count(listOf(lists), SceneReference{sceneName}) > 0;
  };
  return names(Catalogue().MainScenesData()) ||
         std::ranges::any_of(Catalogue().CoreSceneDataRelations().coreDatas,
                             [&](const auto& relation) { return names(*relation.coreScenesData); });
}

}  // namespace

void Initializer::OnGameStarted(const std::string& sceneName) {
  Init();
  const SceneType type = DetermineSceneType(sceneName);
  if (type == SceneType::Core) HandleIfCore(sceneName);
  if (type == SceneType::Level) HandleIfLevel(sceneName);
}

void Initializer::Open(const std::string& sceneName) {
  OnGameStarted(sceneName);
  // OnGameStarted has already asked for a core when the name is a core or a listed level. What
  // remains is an unlisted level, opened alone, or a scene that needs the usual start.
  if (KZ_SceneManagement_SceneLoader::Instance().IsLoading()) return;
  if (DetermineSceneType(sceneName) == SceneType::Level) {
    Scene::Load(sceneName).MakeActive();
  } else {
    KZ_GameManagement_GameManager::Instance().StartGame();
  }
}

void Initializer::Init() {
  GameRules::Current().EnsureLevelFunnels();
  // The scene is looked for in the funnel that will be played.
  ABTestConfigUserHelper::UpdateConfigData();
}

// A name found nowhere falls through to Level, so that result does not prove that the catalogue
// knows the scene.
SceneType Initializer::DetermineSceneType(const std::string& sceneName) {
  if (sceneName == KZ_GameManagement_GameManager::kLoaderScene) return SceneType::Loader;
  if (Catalogue().CoreSceneDataRelations().GetCoreDataRelation(sceneName)) return SceneType::Core;
  if (IsListed(sceneName, [](const auto& lists) { return lists.environmentScenes; })) return SceneType::Environment;
  if (IsListed(sceneName, [](const auto& lists) { return lists.uiScenes; })) return SceneType::UI;
  return SceneType::Level;
}

void Initializer::HandleIfCore(const std::string& coreName) {
  SetProgressionToCore(coreName);
  Progression::SaveProgressionForCore(coreName, Progression::GetProgressionForCore(coreName, 0));
  KZ_GameManagement_GameManager::Instance().LoadCore(coreName);
}

void Initializer::HandleIfLevel(const std::string& levelName) {
  for (const auto& relation : Catalogue().CoreSceneDataRelations().coreDatas) {
    const auto& levels = relation.coreScenesData->coreProgressions;
    const auto level =
        std::ranges::find(levels, SceneReference{levelName}, &KZ_SceneManagement_CoreProgressionData::scene);
    if (level == levels.end()) continue;
    // The level's position in the core's list is its progression: the third entry saves 2.
    // HandleIfCore then reads the value back before loading. The first core that lists the level
    // wins; with none, nothing is saved or loaded.
    Progression::SaveProgressionForCore(relation.coreScene.Name(), static_cast<int>(level - levels.begin()));
    return HandleIfCore(relation.coreScene.Name());
  }
}

void Initializer::SetProgressionToCore(const std::string& coreName) {
  const auto& cores = Catalogue().MainScenesData().progressionDatas;
  const auto entry = std::ranges::find(cores, SceneReference{coreName}, &KZ_SceneManagement_MainProgressionData::core);
  // A core missing from the main progression leaves it unchanged, though the core is still loaded.
  if (entry != cores.end()) Progression::Instance().SetMainProgression(static_cast<int>(entry - cores.begin()));
}
