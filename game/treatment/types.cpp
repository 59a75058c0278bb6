#include "game/treatment/types.h"

#include "game/treatment/make_up_base.h"
#include "game/treatment/treatment.h"
#include "platform/data/types.h"

void RegisterTreatmentTypes() {
  Types::Register<VelmoraGameStateManager, LevelDataHolder, LevelDataProvider>();
  Types::Register<EyelidMakeUpStateHolder, LipsMakeUpStateHolder>();
}
