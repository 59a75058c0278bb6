#include "game/types.h"

#include "framework/types.h"
#include "game/levels/types.h"

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterLevelTypes();
}
