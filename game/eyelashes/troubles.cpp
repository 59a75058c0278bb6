#include "game/eyelashes/troubles.h"

#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"

void EyelashBrushingCustomizer::Customize(Eyelash& eyelash) { eyelash.SetTangle(100); }

void EyelashCleaningCustomizer::Customize(Eyelash& eyelash) {
  eyelash.velmoraCharacter->faceWithBlendShapes->FaceScarHandler();
  eyelash.EyelashDataHolder().eyelashCleaningData.dirtyThings->SetActive(true);
}
