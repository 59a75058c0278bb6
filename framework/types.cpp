#include "framework/types.h"

#include "framework/core/types.h"
#include "framework/services/types.h"
#include "platform/types.h"

void RegisterFrameworkTypes() {
  RegisterPlatformTypes();
  RegisterCoreTypes();
  RegisterServiceTypes();
}
