/*
 * Swaps the open scenes of one core for those of another, as a chain of coroutines. `LoadCore`
 * notes the wanted name and starts `Load` unless one is running; `Load` wraps `SwapScenes`, which
 * decides what may stay, unloads the rest, loads what is lacking and prepares it for drawing.
 * `coreName_` can change while a load waits, and `activeSceneBundle_` describes the old core until
 * `LoadActiveScene` replaces it, so the order of the steps matters.
 */
#include "framework/core/scene_loader.h"

#include "framework/core/fader.h"
#include "framework/core/game_manager.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/painter.h"

namespace {

using Loader = KZ_SceneManagement_SceneLoader;

constexpr float kFirstLoadPause = 0.3f;

KZ_SceneManagement_ActiveSceneBundle BundleFor(const std::string& coreName) {
  return KZ_SceneManagement_LoaderDataPreparer::Instance().GetActiveSceneBundleForCore(coreName);
}

}  // namespace

void Loader::LoadCore(const std::string& coreName) {
  coreName_ = coreName;
  if (!isLoading_) StartRoutine(Load());
}

Routine Loader::Load() {
  isLoading_ = true;
  try {
    co_await SwapScenes();
  } catch (const std::exception& error) {
    Log::Error("Cannot load the core '{}': {}", coreName_, error.what());
  }
  // Reached after a caught error too; otherwise one failed load would keep `LoadCore` from ever
  // starting another.
  isLoading_ = false;
}

Routine Loader::SwapScenes() {
  if (ActiveSceneCount() == 0) {
    co_await Wait::Seconds(kFirstLoadPause);
  } else {
    const std::string oldCore = activeSceneBundle_.GetScene(SceneType::Core);
    Log::Info("Removing {}", oldCore);
    const double began = Clock::Now();
    // Must come before the removal, which spares the scenes in this list. The very first load
    // skips this branch and finds the list empty, so it loads its whole bundle.
    SetScenesNotToRemoveIfExists();
    Fader::Instance().DoFade();
    ScenesRemoving.Emit(GetSceneLoadingData());
    co_await RemoveCurrentScenes();
    Log::Info("Removing {} took {}", oldCore, static_cast<float>(Clock::Now() - began));
  }
  LoadActiveScene();
  co_await Wait::Frame();
  Assets::ReleaseUnused();
  Texture::TrimAll();
  PrepareNewScenes();
  Fader::Instance().DoFade();
}

void Loader::PrepareNewScenes() {
  // Of every open scene, not only the new ones: a level's client, for one, is seated in the chair of a scene that
  // stays.
  PrepareForDrawing(Scene::FindComponents<Renderer>(Inactive::Include));
  // While graphics are unavailable the flag stays false, so a later load tries again.
  if (interfacePrepared_ || !Graphics::IsAvailable()) return;
  DrawOutOfSight([](const View& view) { CanvasPainter::PrepareForDrawing({view.viewProjection, view.size}); });
  interfacePrepared_ = true;
}

void Loader::SetScenesNotToRemoveIfExists() {
  _scenesNotToRemove.clear();
  const auto next = BundleFor(coreName_);
  const auto& keptTypes = KZ_GameManagement_GameManager::DevelopmentSettings().sceneTypeToNotLoadIfSameExists;
  for (const auto& item : activeSceneBundle_.sceneItems) {
    // A scene of the bundle is missing when the last load ended in an error.
    const bool reusable = GetScene(item.sceneType) && std::ranges::count(keptTypes, item.sceneType);
    // If UI is the only kept type, a UI scene found in both bundles stays, while a Level scene
    // found in both is still unloaded and loaded anew.
    if (reusable && std::ranges::count(next.sceneItems, item)) _scenesNotToRemove.push_back(item);
  }
}

Routine Loader::RemoveCurrentScenes() {
  for (const auto& item : activeSceneBundle_.sceneItems) {
    Scene* scene = GetScene(item.sceneType);
    if (scene && !std::ranges::count(_scenesNotToRemove, item)) scene->Unload();
  }
  co_await Wait::Frame();
}

void Loader::LoadActiveScene() {
  // If this lookup throws, the old bundle stays in place, and the next load passes over those of
  // its scenes that are already gone.
  activeSceneBundle_ = BundleFor(coreName_);
  // A request that came during the removal may be for a core that does not use what was kept.
  for (const auto& kept : _scenesNotToRemove) {
    // Sought by name, because `GetScene` would now answer from the new core's bundle.
    Scene* scene = Scene::Find(kept.sceneSerializationData.Name());
    if (scene && !std::ranges::count(activeSceneBundle_.sceneItems, kept)) scene->Unload();
  }
  for (const auto& item : activeSceneBundle_.sceneItems) {
    if (std::ranges::count(_scenesNotToRemove, item)) continue;
    Log::Info("Loading scene {}", item.sceneSerializationData.Name());
    Scene::Load(item.sceneSerializationData.Name());
  }
}

void KZ_SceneManagement_SceneObjectHelper::MoveToScene(SceneObject& object, SceneType type) {
  // The `Ref` around the pointer turns a missing scene into an exception, where dereferencing a
  // plain null pointer would be undefined.
  object.MoveToScene(*Ref(Loader::Instance().GetScene(type)));
}
