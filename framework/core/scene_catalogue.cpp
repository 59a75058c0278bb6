/*
 * Reads the scene catalogue from data and serves it to the code that picks scenes. The controller
 * fetches the main scenes and the core relations from the current game rules on first use and
 * keeps both until `UpdateConfigData` drops them. Looking up a core goes through the cached
 * relations and hands back a copy of its lists.
 */
#include "framework/core/scene_catalogue.h"

#include "framework/core/game_rules.h"

void Codec<SceneReference>::Read(SceneReference& scene, const DataNode& node, const Linker&) {
  // Checked while the data is read, so a misspelt scene is reported at its place in the data and
  // not when a player reaches it.
  if (!Scene::Exists(node.Text())) node.Fail("there is no scene '" + node.Text() + "'");
  scene.sceneName = node.Text();
}

void KZ_SceneManagement_AdditionalCores::Describe(Fields& fields) {
  fields.Require("coreId", coreId);
  fields.Require("sceneSerializationData", sceneSerializationData);
}

void KZ_SceneManagement_MainScenesData::Describe(Fields& fields) {
  fields.Add("environmentScenes", environmentScenes);
  fields.Add("uiScenes", uiScenes);
  fields.Add("progressionDatas", progressionDatas);
  fields.Add("additionalCoresList", additionalCoresList);
}

void KZ_SceneManagement_CoreScenesData::Describe(Fields& fields) {
  fields.Add("environmentScenes", environmentScenes);
  fields.Add("uiScenes", uiScenes);
  fields.Add("coreProgressions", coreProgressions);
}

void KZ_SceneManagement_CoreSceneDataRelation::Describe(Fields& fields) {
  fields.Require("coreScene", coreScene);
  fields.Require("coreScenesData", coreScenesData);
}

const KZ_SceneManagement_CoreSceneDataRelation* KZ_SceneManagement_CoreSceneDataRelationsContainer::GetCoreData(
    const std::string& coreSceneName) const {
  // The first match wins, so a second entry for the same core is never reached.
  for (const auto& relation : coreDatas) {
    if (relation.coreScene.Name() == coreSceneName) return &relation;
  }
  return nullptr;
}

const KZ_SceneManagement_MainScenesData& KZ_DataControl_GameDataController::MainScenesData() {
  // The returned reference points into the cached asset, so callers should ask again after
  // `UpdateConfigData` instead of holding on to it.
  if (!_mainScenesData) _mainScenesData = ReadMainScenesData();
  return *_mainScenesData;
}

const KZ_SceneManagement_CoreSceneDataRelations& KZ_DataControl_GameDataController::CoreSceneDataRelations() {
  if (!_coreSceneDataRelations) _coreSceneDataRelations = ReadCoreSceneDataRelations();
  return *_coreSceneDataRelations;
}

KZ_SceneManagement_CoreScenesDataContainer KZ_DataControl_GameDataController::GetCoreSceneData(
    const std::string& coreName) {
  const auto* relation = CoreSceneDataRelations().GetCoreDataRelation(coreName);
  if (!relation)
    throw DataError(CoreSceneDataRelations().ResourcePath() + ": the core '" + coreName + "' is not listed");
  // Copies just the container part of the asset, so the result stays valid even after the cache is
  // dropped.
  return *relation->coreScenesData;
}

void KZ_DataControl_GameDataController::UpdateConfigData() {
  // Both are dropped together, so that the order of cores and the scenes of each core are next
  // read from the same rules. Nothing is read here; the next question does that.
  _mainScenesData = nullptr;
  _coreSceneDataRelations = nullptr;
}

std::shared_ptr<const KZ_SceneManagement_MainScenesData> KZ_DataControl_GameDataController::ReadMainScenesData() {
  return GameRules::Current().MainScenesData();
}

std::shared_ptr<const KZ_SceneManagement_CoreSceneDataRelations>
KZ_DataControl_GameDataController::ReadCoreSceneDataRelations() {
  return GameRules::Current().CoreSceneDataRelations();
}
