/*
 * Gathers the registration of the framework's types and of each area of the game into one call. It
 * has to run before data that names these types is read. A new area needs its own line here.
 */
#include "game/types.h"

#include "framework/types.h"
#include "game/battle/types.h"
#include "game/character/types.h"
#include "game/common/types.h"
#include "game/extras/types.h"
#include "game/eyelashes/types.h"
#include "game/levels/types.h"
#include "game/screens/types.h"
#include "game/store/types.h"
#include "game/tools/types.h"
#include "game/treatment/types.h"
#include "game/vip/types.h"

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterCommonTypes();
  RegisterLevelTypes();
  RegisterCharacterTypes();
  RegisterEyelashTypes();
  RegisterToolTypes();
  RegisterTreatmentTypes();
  RegisterScreenTypes();
  RegisterStoreTypes();
  RegisterBattleTypes();
  RegisterGameExtraTypes();
  RegisterVipTypes();
}
