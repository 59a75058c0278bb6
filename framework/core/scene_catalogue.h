#pragma once

#include <string>
#include <vector>

#include "framework/core/config_users.h"
#include "framework/core/singleton.h"

/// A level is four scenes side by side: its logic, its room, its interface and its own content.
enum class SceneType { Core, Environment, UI, Level, Loader };

enum class SceneLoadingType { Additive, Override };

/// Names a scene. In data it is just the name.
struct KZ_SceneManagement_SceneSerializationData {
  const std::string& Name() const { return sceneName; }
  bool operator==(const KZ_SceneManagement_SceneSerializationData&) const = default;

  std::string sceneName;
};

using SceneReference = KZ_SceneManagement_SceneSerializationData;

template <>
struct Codec<SceneReference> {
  /// Fails for a scene that does not exist.
  static void Read(SceneReference& scene, const DataNode& node, const Linker&);
  static DataNode Write(const SceneReference& scene) { return DataNode(scene.sceneName); }
};

struct KZ_SceneManagement_MainProgressionData {
  void Describe(Fields& fields) { fields.Require("core", core); }

  SceneReference core;
};

struct KZ_SceneManagement_AdditionalCores {
  void Describe(Fields& fields);

  std::string coreId;
  SceneReference sceneSerializationData;
};

struct KZ_SceneManagement_MainDataContainer {
  std::vector<SceneReference> environmentScenes;
  std::vector<SceneReference> uiScenes;
  std::vector<KZ_SceneManagement_MainProgressionData> progressionDatas;  ///< The cores, in the order of play.
  std::vector<KZ_SceneManagement_AdditionalCores> additionalCoresList;   ///< The cores that are reached by id.
};

/// A funnel's order of cores, with the environments and interfaces that they have by default.
class KZ_SceneManagement_MainScenesData : public DataAsset, public KZ_SceneManagement_MainDataContainer {
 public:
  void Describe(Fields& fields) override;
};

struct KZ_SceneManagement_CoreProgressionData {
  void Describe(Fields& fields) { fields.Require("scene", scene); }

  SceneReference scene;
};

struct KZ_SceneManagement_CoreScenesDataContainer {
  std::vector<SceneReference> environmentScenes;  ///< In place of the default ones, unless empty.
  std::vector<SceneReference> uiScenes;           ///< Likewise.
  std::vector<KZ_SceneManagement_CoreProgressionData> coreProgressions;  ///< The level scenes, in the order of play.
};

/// The scenes of one core.
class KZ_SceneManagement_CoreScenesData : public DataAsset, public KZ_SceneManagement_CoreScenesDataContainer {
 public:
  void Describe(Fields& fields) override;
};

struct KZ_SceneManagement_CoreSceneDataRelation {
  void Describe(Fields& fields);

  SceneReference coreScene;
  std::shared_ptr<const KZ_SceneManagement_CoreScenesData> coreScenesData;
};

struct KZ_SceneManagement_CoreSceneDataRelationsContainer {
  /// Null when the core is not listed.
  const KZ_SceneManagement_CoreSceneDataRelation* GetCoreData(const std::string& coreSceneName) const;

  std::vector<KZ_SceneManagement_CoreSceneDataRelation> coreDatas;
};

/// The scenes of each of a funnel's cores.
class KZ_SceneManagement_CoreSceneDataRelations : public DataAsset,
                                                  public KZ_SceneManagement_CoreSceneDataRelationsContainer {
 public:
  void Describe(Fields& fields) override { fields.Add("coreDatas", coreDatas); }
  const KZ_SceneManagement_CoreSceneDataRelation* GetCoreDataRelation(const std::string& coreSceneName) const {
    return GetCoreData(coreSceneName);
  }
};

/// Serves the scene catalogue of the selected level funnel.
class KZ_DataControl_GameDataController
    : public ConfigUser<KZ_Patterns_SingletonMono<KZ_DataControl_GameDataController>> {
 public:
  const KZ_SceneManagement_MainScenesData& MainScenesData();
  const KZ_SceneManagement_CoreSceneDataRelations& CoreSceneDataRelations();
  KZ_SceneManagement_MainDataContainer GetMainScenesData() { return MainScenesData(); }
  /// Throws `DataError` for a core that the catalogue lacks.
  KZ_SceneManagement_CoreScenesDataContainer GetCoreSceneData(const std::string& coreName);

  void UpdateConfigData() override;
  static std::shared_ptr<const KZ_SceneManagement_MainScenesData> ReadMainScenesData();
  static std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations> ReadCoreSceneDataRelations();

 private:
  std::shared_ptr<const KZ_SceneManagement_MainScenesData> _mainScenesData;
  std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations> _coreSceneDataRelations;
};
