#include "game/character/types.h"

#include "platform/data/types.h"

void RegisterCharacterTypes() {}
