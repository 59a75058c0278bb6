#include "game/eyelashes/types.h"

#include "platform/data/types.h"

void RegisterEyelashTypes() {}
