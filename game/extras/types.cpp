/*
 * Registers the demo components in one call, and the percentage display with the workshop's
 * buttons and tool in another.
 */
#include "game/extras/types.h"

#include "game/extras/demo_agents.h"
#include "game/extras/demo_animation.h"
#include "game/extras/percentage_display.h"
#include "game/extras/workshop.h"
#include "platform/data/types.h"

void RegisterGameExtraTypes() {
  Types::Register<AnimatorController, DebugMotionDrawer, PlayerController, WanderAround>();
  Types::Register<PercantageDisplay, WorkshopButton, WorkshopTab, WorkshopTool>();
}
