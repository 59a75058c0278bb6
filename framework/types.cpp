#include "framework/types.h"

void RegisterFrameworkTypes() {}
