#pragma once

#include "framework/core/scene_catalogue.h"

enum class ApplicationMode { Development, Release };
enum class AdsMode { Development, Release };

class KZ_GameManagement_DevelopmentSettings : public DataAsset {
 public:
  void Describe(Fields& fields) override;
  /// For development: wipes saves and preferences now.
  static void DeleteSaveData();

  bool deleteSaveData = false;  ///< Every start is a first start.
  ApplicationMode applicationMode = ApplicationMode::Development;
  AdsMode adsMode = AdsMode::Development;
  float fadeDuration = 0.5f;
  Color fadeColor = kBlack;
  /// Scenes of these types stay loaded when the next core needs the same one.
  std::vector<SceneType> sceneTypeToNotLoadIfSameExists;
};

/// Starts the run, and loads the level that is due whenever it is asked for. It must be initialised before any manager
/// that reads a save file.
class KZ_GameManagement_GameManager : public KZ_Patterns_SingletonMono<KZ_GameManagement_GameManager>,
                                      public KZ_EventSystem_IEventSubscriber {
 public:
  /// The scene that opens first, and stays.
  static constexpr const char* kLoaderScene = "Loader";
  /// When false, start-up loads no core.
  static inline bool LoadCoreByProgression = true;

  static const KZ_GameManagement_DevelopmentSettings& DevelopmentSettings();
  static void LoadResources();

  void Describe(Fields& fields) override;
  /// Loads the core of the level that is due.
  void StartGame();
  void LoadCore(const std::string& coreName);
  /// Throws `DataError` when the catalogue has no additional core with that id.
  void LoadAdditionalCore(const std::string& id);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  bool openLoadingScreen = false;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDisable() override { UnsubscribeEvents(); }
  void OnStartGame() { StartGame(); }

  static inline std::shared_ptr<const KZ_GameManagement_DevelopmentSettings> developmentSettings_;
};
