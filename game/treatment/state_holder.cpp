#include "game/treatment/state_holder.h"

#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/curler.h"

void StateHolder::Describe(Fields& fields) {
  fields.Add("velmoraCharacter", velmoraCharacter);
  fields.Require("characterInOutPositions", characterInOutPositions);
  fields.Require("leftEyelash", leftEyelash);
  fields.Require("rightEyelash", rightEyelash);

  fields.Require("curlingState", curlingState);
  fields.Require("ToolLashCurler", ToolLashCurler);
}

Eyelash& StateHolder::GetEyelash(EyeSide eyeSide) const {
  return *(eyeSide == EyeSide::Right ? rightEyelash : leftEyelash);
}
