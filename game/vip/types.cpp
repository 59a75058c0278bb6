/*
 * Registers the VIP components as types and names the states in which a VIP level starts and is
 * won.
 */
#include "game/vip/types.h"

#include "game/vip/environment_items.h"
#include "game/vip/vip_client.h"
#include "game/vip/vip_start_screen.h"
#include "game/vip/vip_states.h"
#include "platform/data/types.h"

void RegisterVipTypes() {
  Types::Register<LevelVipClient, VipLevelCharacterData, VipCharacterEffectBase, VipCharacterEffectMirelle>();
  Types::Register<EnvironmentItem, EnvironmentItemsManager, MirelleTide, VipStartScreen>();
  // `VipLevelPlayingState` is not named here, as the start state switches to it by type.
  VipLevelStates::start = StateType::Of<VipLevelGameStartState>();
  VipLevelStates::win = StateType::Of<VipLevelWinState>();
}
