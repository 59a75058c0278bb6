#include "framework/types.h"

#include "platform/types.h"

void RegisterFrameworkTypes() { RegisterPlatformTypes(); }
