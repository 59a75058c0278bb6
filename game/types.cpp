#include "game/types.h"

#include "framework/types.h"

void RegisterGameTypes() { RegisterFrameworkTypes(); }
