/*
 * Registers all the framework's types through one call, starting with the platform and core types
 * and ending with the extras.
 */
#include "framework/types.h"

#include "framework/core/types.h"
#include "framework/extras/types.h"
#include "framework/input/types.h"
#include "framework/services/types.h"
#include "framework/ui/types.h"
#include "platform/types.h"

void RegisterFrameworkTypes() {
  RegisterPlatformTypes();
  RegisterCoreTypes();
  RegisterInputTypes();
  RegisterInterfaceTypes();
  RegisterServiceTypes();
  RegisterExtraTypes();
}
