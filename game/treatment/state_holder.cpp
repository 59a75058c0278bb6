/*
 * Ties the treatment's scene fields to the names that data files use, and picks the lash object
 * for an eye. The fields must be filled before GetEyelash is called, since it dereferences what it
 * finds. GetEyelashes in the header goes through GetEyelash too, so the side is chosen in one
 * place.
 */
#include "game/treatment/state_holder.h"

#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/adder.h"
#include "game/tools/cleaning_brush.h"
#include "game/tools/cleaning_spray.h"
#include "game/tools/curler.h"
#include "game/tools/lash_brush.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "game/treatment/lash_lifting.h"
#include "game/treatment/make_up_base.h"
#include "game/treatment/painting.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"

// Each string is the key of its field in the data, so a member that is renamed must keep its
// string, or the data must change with it. velmoraCharacter and defaultEyeCount are added without
// being required. defaultEyeIndex is not listed, so it starts at 0 whatever the data holds.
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

  fields.Require("sticker", sticker);
  fields.Require("brushingState", brushingState);
  fields.Require("toolEyelashBrush", toolEyelashBrush);
  fields.Require("cleaningState", cleaningState);
  fields.Require("ToolCleaningSpray", ToolCleaningSpray);
  fields.Require("toolCleaningBrush", toolCleaningBrush);
  fields.Require("PaintingStateData", PaintingStateData);
  fields.Require("PaintingStateV2Data", PaintingStateV2Data);

  fields.Require("eyelidMakeUpStateHolder", eyelidMakeUpStateHolder);
  fields.Require("lipsMakeUpStateHolder", lipsMakeUpStateHolder);
  fields.Require("paintMirror", paintMirror);

  fields.Require("curlingState", curlingState);
  fields.Require("ToolLashCurler", ToolLashCurler);
  fields.Require("lashLiftStateHolder", lashLiftStateHolder);

  fields.Require("eyeChangeState", eyeChangeState);
  fields.Require("eyeTypes", eyeTypes);
  fields.Add("defaultEyeCount", defaultEyeCount);
  fields.Require("endLevelPoseState", endLevelPoseState);
}

// Any side other than Right gives the left lash.
Eyelash& StateHolder::GetEyelash(EyeSide eyeSide) const {
  return *(eyeSide == EyeSide::Right ? rightEyelash : leftEyelash);
}
