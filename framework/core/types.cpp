/*
 * Registers the framework's core classes in one call, with two registries: `Types` for components
 * and data classes, and `SavedRecords` for the records of saved state. A class added to the core
 * that has to be known to either registry belongs in the matching list here.
 */
#include "framework/core/types.h"

#include "framework/core/fader.h"
#include "framework/core/game_manager.h"
#include "framework/core/loading_core.h"
#include "framework/core/materials.h"
#include "framework/core/mesh_converter.h"
#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "framework/core/scene_preparer.h"
#include "framework/core/tags.h"
#include "framework/events/event_bus.h"
#include "platform/data/types.h"

void RegisterCoreTypes() {
  Types::Register<KZ_EventSystem_Mediator, KZ_GameManagement_GameManager, KZ_GameManagement_DevelopmentSettings,
                  KZ_DataControl_UserDataController, KZ_ProgressionSystem_ProgressionManager>();
  Types::Register<KZ_SceneManagement_MainScenesData, KZ_SceneManagement_CoreScenesData,
                  KZ_SceneManagement_CoreSceneDataRelations, KZ_DataControl_GameDataController,
                  KZ_SceneManagement_LoaderDataPreparer, KZ_SceneManagement_SceneLoader, Fader,
                  KZ_LoadingScreen_FakeLoadingSceneInitializer>();
  // Only the two concrete getters are listed, as their base is abstract and no object of it can be
  // made.
  Types::Register<KZ_TargetSystem_TargetGetterByTag, KZ_TargetSystem_TargetGetterTagWithChildren>();
  Types::Register<KZ_Renderer_Material_MaterialAnimator, KZ_Mesh_ConvertToMeshRenderer>();
  // The scene helpers that have nothing but static functions are absent, since they are never
  // placed on an object.
  Types::Register<KZ_SceneManagement_ScenePreparer, KZ_SceneManagement_EnvironmentSettingsSetter,
                  KZ_Execute_KeyPressedCallbackExecutor, KZ_Execute_LoadcurrentProgressionWhenKeyPressed>();
  // Kept apart from the lists above, because these go to the registry of saved records.
  SavedRecords::Register<KZ_ProgressionSystem_MainProgressionSaveData, KZ_ProgressionSystem_CoreProgressionsSaveData,
                         KZ_SavingSystem_SettingsSaveData, KZ_GameManagement_GameSettingsSaveData>();
}
