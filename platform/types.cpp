#include "platform/types.h"

#include "platform/render/types.h"
#include "platform/ui/types.h"

void RegisterPlatformTypes() {
  RegisterRenderTypes();
  RegisterUiTypes();
}
