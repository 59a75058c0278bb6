/*
 * Hands the tools' components and data types to the type registry in one place. The includes bring
 * in the class definitions that the lists name, so a type added to a list needs its header here as
 * well. The function keeps no state of its own and runs the calls one after another, grouped
 * roughly by kind of tool.
 */
#include "game/tools/types.h"

#include "game/tools/adder.h"
#include "game/tools/aiming.h"
#include "game/tools/attachments.h"
#include "game/tools/cleaning_brush.h"
#include "game/tools/cleaning_spray.h"
#include "game/tools/curler.h"
#include "game/tools/eyeliner.h"
#include "game/tools/lash_brush.h"
#include "game/tools/lash_line.h"
#include "game/tools/lifting_brush.h"
#include "game/tools/lifting_glue.h"
#include "game/tools/lifting_pad.h"
#include "game/tools/line_mover.h"
#include "game/tools/make_up_upgraders.h"
#include "game/tools/mascara.h"
#include "game/tools/mascara_upgrader.h"
#include "game/tools/mover.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "game/tools/tool_camera.h"
#include "game/tools/upgrade_items.h"
#include "game/tools/upgrader.h"
#include "platform/data/types.h"

void RegisterToolTypes() {
  // A derived type is listed beside its base, as here with CameraMovementFollowWithStartTransform
  // and CameraMovementWithTool, since the template gets exactly the types that are named and
  // cannot find their subclasses.
  Types::Register<ToolMovementWithLimit, ToolObjectAttachment, ToolCameraFinder, CameraMovementWithTool,
                  CameraMovementFollowWithStartTransform, CameraFowHandlerOnToolControl, OverlayCamera>();
  Types::Register<ToolObjectsEnablerOnApply, ToolLocalPositionSetterOnApplyRatio,
                  ToolMovementBlendShapeSetterByVelocity, ToolParticle, ToolBoolAnimatorApplier, ToolVibrationHaptic>();
  Types::Register<PositionSetterAtRaycastToTip, PositionSetterAtNearestPointOnCollider, RotationSetterAtRaycast,
                  RotationSetterAtToolTip, SpriteAim>();
  Types::Register<ToolMovementInOneAxis, ToolMovementAnimationByProgress, ToolAnimationWithProgress>();
  // UpgradeItemTypeEnum is a data asset and not a component, yet it goes through the same call.
  // The plain UpgradeItem and UpgradeItemsController are not in the list; the tools' own
  // subclasses of them are.
  Types::Register<ToolUpgrader, ToolUpgraderWithoutMovement, ToolUpgradeItem, ToolUpgradeItemController,
                  UpgradeItemTypeEnum>();
  Types::Register<ToolEyeShadow, ToolSmallEyeShadow, ToolLipstick, ToolGlitter, ToolEyeliner, EyelinerPositions,
                  ToolMakeUpUpgrader, ToolEyeshadowUpgrader, ToolSmallEyeshadowUpgrader, ToolLipstickUpgrader>();
  Types::Register<Tool_LashCurler, LashCurlerMovementWithLimit>();
  Types::Register<Tool_RemoverTweezer, Collider_Tool_RemoverTweezer, Tool_AdderTweezer, Collider_Tool_AdderTweezer,
                  LashLineFollower, Tool_Ring, Collider_Tool_Ring, Tool_Ring_LimitChanger, FingerWithRing>();
  Types::Register<ToolGlueTube, ToolGlueSpreader, LashLiftingPositions, EyelashLiftingSwipeUpBrushMovement,
                  ToolLashLiftingBrush, LashLiftingSilicon, SiliconToolMovementHandler, SiliconRemoverMovementHandler,
                  SiliconRemoverHand>();
  Types::Register<Tool_EyelashBrush, Collider_Tool_Eyebrow, Tool_CleaningSpray, Collider_Tool_CleaningSpray,
                  Tool_CleaningBrush, Collider_ToolCleaningBrush>();
  Types::Register<Tool_PainterMascara, ToolPainterMascaraV2, PaintingV2MovementMechanic, ToolMovementPainter,
                  PainterBlendShapeEffector, PainterEnablerV2, Painter, MascaraUpgrader>();
}
