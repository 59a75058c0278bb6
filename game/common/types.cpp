/*
 * Registers the concrete upgrade kinds; the bases that they share, such as `ShadeUpgrade`, are not
 * listed.
 */
#include "game/common/types.h"

#include "game/common/upgrade_kinds.h"
#include "platform/data/types.h"

void RegisterCommonTypes() {
  Types::Register<ExtensionUpgradeType, EyelinerUpgrade, GlitterUpgrade, EyeshadowUpgrade, SmallEyeShadowUpgrade,
                  LipstickUpgrade, MascaraUpgradeType, BrushUpgradeType, RemoveTweezerUpgradeType>();
}
