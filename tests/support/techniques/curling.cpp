/*
 * Curls by grabbing the curler once it is ready and holding on for a second.
 */
#include "game/tools/curler.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

void Curl(Beautician& player) {
  Tool_LashCurler& curler = *Treatment().ToolLashCurler;
  if (!player.IsReady(curler)) return;
  player.Grab(curler);
  player.Hold(1);
}
