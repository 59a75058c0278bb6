#include "game/treatment/state_holder.h"

#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/adder.h"
#include "game/tools/curler.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "game/treatment/make_up_base.h"

void StateHolder::Describe(Fields& fields) {
  fields.Add("velmoraCharacter", velmoraCharacter);
  fields.Require("characterInOutPositions", characterInOutPositions);
  fields.Require("leftEyelash", leftEyelash);
  fields.Require("rightEyelash", rightEyelash);

  fields.Require("removingState", removingState);
  fields.Require("ToolRemoverTweezer", ToolRemoverTweezer);
  fields.Require("addingState", addingState);
  fields.Require("ToolAdderTweezer", ToolAdderTweezer);
  fields.Require("ringState", ringState);
  fields.Require("ToolRing", ToolRing);
  fields.Require("fingerWithRing", fingerWithRing);
  fields.Require("eyelidMakeUpStateHolder", eyelidMakeUpStateHolder);
  fields.Require("lipsMakeUpStateHolder", lipsMakeUpStateHolder);
  fields.Require("paintMirror", paintMirror);

  fields.Require("curlingState", curlingState);
  fields.Require("ToolLashCurler", ToolLashCurler);
}

Eyelash& StateHolder::GetEyelash(EyeSide eyeSide) const {
  return *(eyeSide == EyeSide::Right ? rightEyelash : leftEyelash);
}
