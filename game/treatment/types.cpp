/*
 * Registers the treatment's components and data assets by class, so that data files can name them.
 * The step classes are absent because GetGameType refers to them in code.
 */
#include "game/treatment/types.h"

#include "game/treatment/lash_lifting.h"
#include "game/treatment/lenses.h"
#include "game/treatment/make_up_base.h"
#include "game/treatment/painting.h"
#include "game/treatment/pose.h"
#include "game/treatment/step_choice.h"
#include "game/treatment/treatment.h"
#include "platform/data/types.h"

void RegisterTreatmentTypes() {
  Types::Register<VelmoraGameStateManager, LevelDataHolder, LevelDataProvider>();
  Types::Register<LashLiftStateHolder, EyeChangeStateChooseObjectReceiver, EyeChangeStateDefaultEye,
                  EndLevelPoseObjectReceiver, ChooseStateLevelsData, StatesDataHolder, StatesDataProvider>();
  Types::Register<EyelidMakeUpStateHolder, LipsMakeUpStateHolder, PaintingStateData>();
}
