/*
 * Enters the component types of the extras, and one kind of saved record, in their registries. One
 * function does it all, with the types passed as template arguments and grouped loosely by
 * subject. The includes above supply the declarations those arguments need. A type that is renamed
 * or removed breaks the build here, but a new one that is left out compiles without complaint and
 * is simply not registered by this function.
 */
#include "framework/extras/types.h"

#include "framework/extras/activation.h"
#include "framework/extras/axis_movers.h"
#include "framework/extras/bodies.h"
#include "framework/extras/collecting.h"
#include "framework/extras/debug_tools.h"
#include "framework/extras/effects.h"
#include "framework/extras/followers.h"
#include "framework/extras/gif_player.h"
#include "framework/extras/gizmos.h"
#include "framework/extras/palette.h"
#include "framework/extras/photo.h"
#include "framework/extras/pointer_movers.h"
#include "framework/extras/pursuers.h"
#include "framework/extras/rotators.h"
#include "framework/extras/switches.h"
#include "framework/extras/texture_makers.h"
#include "framework/extras/transform_tweener.h"
#include "platform/data/types.h"

void RegisterExtraTypes() {
  Types::Register<KZ_Movement_TransformTweener, KZ_Movement_MovementTransform, KZ_Movement_MovementRigid,
                  KZ_Movement_Input_DraggingControl>();
  // These are the five components of rotators.h; a component added there needs its own entry.
  Types::Register<KZ_Movement_Input_ClickRotator, RotateScript, KZ_Movement_BH_RotatorObject,
                  KZ_Movement_BodyController, CircularMovement>();
  // A derived type is named beside its base, since naming KZ_Movement_BH_Pursuer does not bring in
  // the physics variant.
  Types::Register<KZ_Movement_BH_Pursuer, KZ_Movement_BH_PursuerWithPhysics, KZ_Movement_Follow_Follower,
                  KZ_Movement_Follow_FollowerWithTarget, KZ_Extras_AINameTag>();
  Types::Register<KZ_Movement_MoverInPlaneDireciton, MoveTool, FingerTrail, KZ_Physics_AdditionalVelocityApplier>();
  // Shared bases such as KZ_Input_InputHandler and KZ_Execute_TimeBasedExecutor are not in these
  // lists, only the types built on them.
  Types::Register<KZ_Optimization_ActivatedObjectUsingGameObject, KZ_Extras_DeactivateOnClick, KZ_Extras_EnableRandom,
                  KZ_Extras_ObjectEnabler>();
  Types::Register<KZ_BH_Collecting_Collector, KZ_BH_Collecting_Collectable>();
  Types::Register<KZ_Effects_ParticleFilterer, KZ_Effects_WinConfettiPlayer, KZ_Extras_ObjectVibrator>();
  Types::Register<KZ_Photo_RenderTextureSaver, KZ_Photo_PhotoSaveAndReload, KZ_Photo_PhotoSaveAndReloadTest>();
  Types::Register<GIFPlayer, GifCreationData, GradientToMaterialSampler, TextureTester>();
  // Saved data has a registry of its own, so this type stands in none of the Types lists.
  SavedRecords::Register<KZ_Photo_TextureSaveData>();
  Types::Register<ColorDataContainer, ColorDataProvider, ColorDataTest>();
  Types::Register<DevelopmentView, KZ_Development_CustomGizmo, ArmatureGizmoDrawer, KZ_Extras_RangeBehaviour>();
  Types::Register<KZ_Debug_FPSDisplay, KZ_Debug_FrameRateTester, KZ_Debug_ObjectBasedLogger, KZ_Development_TimeScaler,
                  KZ_Development_SendProgressionNextLevelButton, GuidesTester, AdsTester, KZ_Test_SpeedTest>();
}
