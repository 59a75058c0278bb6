#include "game/treatment/types.h"

#include "platform/data/types.h"

void RegisterTreatmentTypes() {}
