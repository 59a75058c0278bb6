#include "game/tools/types.h"

#include "game/tools/attachments.h"
#include "game/tools/curler.h"
#include "game/tools/mover.h"
#include "game/tools/tool_camera.h"
#include "game/tools/upgrade_kinds.h"
#include "platform/data/types.h"

void RegisterToolTypes() {
  Types::Register<ExtensionUpgradeType, EyelinerUpgrade, GlitterUpgrade, EyeshadowUpgrade, SmallEyeShadowUpgrade,
                  LipstickUpgrade, MascaraUpgradeType, BrushUpgradeType, RemoveTweezerUpgradeType>();
  Types::Register<ToolMovementWithLimit, ToolObjectAttachment, ToolCameraFinder, CameraMovementWithTool,
                  CameraMovementFollowWithStartTransform, CameraFowHandlerOnToolControl, OverlayCamera>();
  Types::Register<ToolObjectsEnablerOnApply, ToolLocalPositionSetterOnApplyRatio,
                  ToolMovementBlendShapeSetterByVelocity, ToolParticle, ToolBoolAnimatorApplier, ToolVibrationHaptic>();
  Types::Register<Tool_LashCurler, LashCurlerMovementWithLimit>();
}
