/*
 * Readies the save files at start-up, then opens the first core, and starts the due level again
 * whenever the current-progression event arrives. Each route ends in LoadCore, which hands a scene
 * name to the scene loader. StartGame picks between the VIP core and the current one, and
 * LoadAdditionalCore turns an id into a scene name.
 */
#include "framework/core/game_manager.h"

#include "framework/core/game_rules.h"
#include "framework/core/save_store.h"
#include "framework/core/scene_loader.h"
#include "framework/events/events.h"
#include "platform/base/log.h"

namespace {
using Manager = KZ_GameManagement_GameManager;
}

void KZ_GameManagement_DevelopmentSettings::Describe(Fields& fields) {
  fields.Add("deleteSaveData", deleteSaveData);
  fields.Add("applicationMode", applicationMode);
  fields.Add("adsMode", adsMode);
  fields.Add("fadeDuration", fadeDuration);
  fields.Add("fadeColor", fadeColor);
  fields.Add("sceneTypeToNotLoadIfSameExists", sceneTypeToNotLoadIfSameExists);
}

void KZ_GameManagement_DevelopmentSettings::DeleteSaveData() { KZ_GameManagement_MainUserDataSaver::DeleteSaveFiles(); }

void Manager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("openLoadingScreen", openLoadingScreen);
}

const KZ_GameManagement_DevelopmentSettings& Manager::DevelopmentSettings() {
  // Loads on first use, so the settings can be read before the manager itself has been
  // initialised.
  if (!developmentSettings_) LoadResources();
  return *developmentSettings_;
}

void Manager::LoadResources() {
  developmentSettings_ = Assets::Load<const KZ_GameManagement_DevelopmentSettings>("DevelopmentSettings");
}

void Manager::UseThisInsteadOfAwake() {
  LoadResources();
  KZ_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
  KZ_GameManagement_MainUserDataSaver::FinishInterruptedSaves();
  KZ_GameManagement_MainUserDataSaver::MoveDamagedFilesAside();
  KZ_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  // Comes before the early return, so the event can still start a level when LoadCoreByProgression
  // is off.
  SubscribeEvents();
  if (!LoadCoreByProgression) return;
  // With the loading screen on, StartGame is left to the event that the screen's core sends.
  openLoadingScreen ? LoadAdditionalCore("loadingScreenCore") : StartGame();
}

void Manager::SubscribeEvents() { KZ_Events_Level_LoadCurrentProgressionEvent::Subscribe(this, &Manager::OnStartGame); }

void Manager::UnsubscribeEvents() {
  KZ_Events_Level_LoadCurrentProgressionEvent::Unsubscribe(this, &Manager::OnStartGame);
}

void Manager::StartGame() {
  // This call settles the VIP question rather than just reading it, so it belongs once in each
  // start.
  if (GameRules::Current().BeginVipLevelIfDue()) {
    Log::Info("Has vip level");
    LoadAdditionalCore("vipCore");
  } else {
    Log::Info("Doesnt have vip level");
    LoadCore(KZ_SceneManagement_LoaderDataPreparer::Instance().GetCurrentCore().Name());
  }
}

void Manager::LoadCore(const std::string& coreName) { KZ_SceneManagement_SceneLoader::Instance().LoadCore(coreName); }

void Manager::LoadAdditionalCore(const std::string& id) {
  const auto core = KZ_SceneManagement_LoaderDataPreparer::Instance().GetAdditionalCore(id);
  if (!core) throw DataError("The scene catalogue has no additional core '" + id + "'");
  LoadCore(core->Name());
}
