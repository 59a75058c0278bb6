#include "framework/types.h"

#include "framework/core/types.h"

void RegisterFrameworkTypes() { RegisterCoreTypes(); }
