#include "game/tools/types.h"

#include "game/tools/upgrade_kinds.h"
#include "platform/data/types.h"

void RegisterToolTypes() {
  Types::Register<ExtensionUpgradeType, EyelinerUpgrade, GlitterUpgrade, EyeshadowUpgrade, SmallEyeShadowUpgrade,
                  LipstickUpgrade, MascaraUpgradeType, BrushUpgradeType, RemoveTweezerUpgradeType>();
}
