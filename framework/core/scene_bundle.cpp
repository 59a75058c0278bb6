/*
 * Works out which scenes to load from the scene catalogue and the saved progress. The overall
 * progression selects the core, and that core's own counter then selects its environment,
 * interface and level, which are gathered into a bundle keyed by scene type. Nothing is stored
 * between calls, so a bundle reflects the progress at the moment it was asked for.
 */
#include "framework/core/scene_bundle.h"

#include "framework/core/collections.h"
#include "framework/core/progression.h"

namespace {

using Collections = KZ_Utility_CollectionHelper;
using Progression = KZ_ProgressionSystem_ProgressionManager;

/// Asked each time, so that the core that is loaded and the core that is credited come from the same funnel.
KZ_DataControl_GameDataController& Catalogue() { return KZ_DataControl_GameDataController::Instance(); }

}  // namespace

void KZ_SceneManagement_ActiveSceneBundle::Add(KZ_SceneManagement_ActiveSceneItem item) {
  // The first scene of a type wins, and a later one is dropped without notice.
  if (!Contains(item.sceneType)) sceneItems.push_back(std::move(item));
}

bool KZ_SceneManagement_ActiveSceneBundle::Contains(SceneType type) const {
  return std::ranges::count(sceneItems, type, &KZ_SceneManagement_ActiveSceneItem::sceneType) > 0;
}

std::string KZ_SceneManagement_ActiveSceneBundle::GetScene(SceneType type) const {
  const auto item = std::ranges::find(sceneItems, type, &KZ_SceneManagement_ActiveSceneItem::sceneType);
  return item == sceneItems.end() ? "" : item->sceneSerializationData.Name();
}

SceneReference KZ_SceneManagement_LoaderDataPreparer::GetCurrentCore() const {
  const auto& cores = Catalogue().MainScenesData().progressionDatas;
  return Collections::GetModularItem(cores, Progression::Instance().MainProgression).core;
}

std::optional<SceneReference> KZ_SceneManagement_LoaderDataPreparer::GetAdditionalCore(const std::string& id) const {
  for (const auto& core : Catalogue().MainScenesData().additionalCoresList) {
    if (core.coreId == id) return core.sceneSerializationData;
  }
  return std::nullopt;
}

KZ_SceneManagement_ActiveSceneBundle KZ_SceneManagement_LoaderDataPreparer::GetActiveSceneBundleForCore(
    const std::string& coreName) const {
  const auto& defaults = Catalogue().MainScenesData();
  // Throws for a core that the catalogue does not list, so no partly filled bundle is ever
  // returned.
  const auto own = Catalogue().GetCoreSceneData(coreName);
  const int progression = Progression::GetProgressionForCore(coreName, 0);
  const auto pick = [&](const auto& ownList, const auto& defaultList) {
    // A core's own list replaces the default one entirely; the two are never merged. The same
    // counter serves lists of different lengths: at 5, two default environments give index 1 (5
    // mod 2), while three interfaces of the core's own give index 2 (5 mod 3).
    return Collections::GetModularItem(ownList.empty() ? defaultList : ownList, progression);
  };

  KZ_SceneManagement_ActiveSceneBundle bundle;
  // The loading type is left out of these items, so each keeps the default, `Override`.
  bundle.Add({{coreName}, SceneType::Core});
  bundle.Add({pick(own.environmentScenes, defaults.environmentScenes), SceneType::Environment});
  bundle.Add({pick(own.uiScenes, defaults.uiScenes), SceneType::UI});
  bundle.Add({GetCurrentLevelForCore(coreName), SceneType::Level});
  return bundle;
}

SceneReference KZ_SceneManagement_LoaderDataPreparer::GetCurrentLevelForCore(const std::string& coreName) const {
  // Levels have no default list to fall back on, so a core with an empty one throws here. The
  // scene is returned by value, as this local copy of the list ends with the call.
  const auto levels = Catalogue().GetCoreSceneData(coreName).coreProgressions;
  return Collections::GetModularItem(levels, Progression::GetProgressionForCore(coreName, 0)).scene;
}
