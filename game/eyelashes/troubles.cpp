/*
 * Each customizer gives an eye one trouble for the treatment to solve, by switching on objects
 * prepared in its data, setting its tangle, or calling the face.
 */
#include "game/eyelashes/troubles.h"

#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"

namespace {

// An eye that has no such object is simply left without that trouble.
void ShowIfSet(const Ref<SceneObject>& object) {
  if (object) object->SetActive(true);
}

}  // namespace

void EyelashRemoveOldCustomizer::Customize(Eyelash& eyelash) {
  ShowIfSet(eyelash.EyelashDataHolder().eyelashRemovingData.removableEyelashHolder);
}

void EyelashBrushingCustomizer::Customize(Eyelash& eyelash) { eyelash.SetTangle(100); }

void EyelashCleaningCustomizer::Customize(Eyelash& eyelash) {
  eyelash.velmoraCharacter->faceWithBlendShapes->FaceScarHandler();
  ShowIfSet(eyelash.EyelashDataHolder().eyelashCleaningData.dirtyThings);
}
