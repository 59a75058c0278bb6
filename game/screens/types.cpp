#include "game/screens/types.h"

#include "platform/data/types.h"

void RegisterScreenTypes() {}
