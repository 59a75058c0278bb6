#include "platform/types.h"

#include "platform/ui/types.h"

void RegisterPlatformTypes() { RegisterUiTypes(); }
