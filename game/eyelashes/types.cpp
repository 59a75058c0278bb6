#include "game/eyelashes/types.h"

#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/level_set_up.h"
#include "game/eyelashes/tool_places.h"
#include "platform/data/types.h"

void RegisterEyelashTypes() {
  Types::Register<Eyelash, EyelashDataHolder, EyelashToolDataProvider, TransformMirrorer, LevelSetUpAutomizer>();
}
