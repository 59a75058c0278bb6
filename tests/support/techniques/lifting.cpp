/*
 * Plays lash lifting, a step with three tools in turn. LiftLashes finds the one that is active and
 * gives it a little work: the spreader is moved to and fro, while the hand and the brush are
 * pushed along their lines by PushAlong.
 */
#include "game/eyelashes/shapes_morpher.h"
#include "game/tools/lifting_brush.h"
#include "game/tools/lifting_glue.h"
#include "game/tools/lifting_pad.h"
#include "game/treatment/lash_lifting.h"
#include "platform/base/clock.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

/// Pushes the tool a little beyond the end of its line.
void PushAlong(Beautician& player, ToolBase& tool, const ToolMovementInOneAxis& line) {
  if (!player.IsReady(tool)) return;
  player.Grab(tool);
  // Aiming 0.005 past the end makes sure that a wobbling finger still brings the tool all the way.
  player.Steer(tool.Owner(), line.applyEndPosition->Position() + line.LineDirection() * 0.005f, 1, Player::kStrokeSpeed,
               [&] { return !tool.IsActivated; });
  // A tool that is still active stays in the finger, so the next call goes on from there.
  if (!tool.IsActivated) player.Release();
}

}  // namespace

void LiftLashes(Beautician& player) {
  LashLiftStateHolder& lifting = *Treatment().lashLiftStateHolder;
  if (ToolBase& spreader = *lifting.glueSpreaderTool; spreader.IsActivated) {
    // The place comes from the clock, so nothing is kept between calls. It swings between 0.021
    // and 0.061 from the middle, once to and fro in about 3.1 seconds.
    const float along = 0.041f + 0.02f * std::sin(static_cast<float>(Clock::Now()) * 2);
    player.Grab(spreader);
    player.Steer(spreader.Owner(), {Outward(player.Eye()) * along, 0, spreader.Owner().Position().z}, 0.1f);
  } else if (lifting.siliconRemoverHand->IsActivated) {
    PushAlong(player, *lifting.siliconRemoverHand, lifting.siliconRemoverHand->Mover());
  } else if (lifting.toolLashLiftingBrush->IsActivated) {
    PushAlong(player, *lifting.toolLashLiftingBrush, *lifting.toolLashLiftingBrush->MovementMechanic().mover);
  } else {
    // Between tools the finger is lifted, ready to grab the next one.
    player.Release();
  }
}
