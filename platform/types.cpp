#include "platform/types.h"

void RegisterPlatformTypes() {}
