#include "framework/types.h"

#include "framework/core/types.h"
#include "platform/types.h"

void RegisterFrameworkTypes() {
  RegisterPlatformTypes();
  RegisterCoreTypes();
}
