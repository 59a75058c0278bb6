/*
 * Plays the make-up steps, where a bar of choices comes first and a tool follows. Each function
 * starts with Pick; while the bar shows, that uses up the call, and only later calls rub or draw.
 * Shadow and lipstick go on through Rub, which also confirms, and the eyeliner is a single line
 * across the screen.
 */
#include "game/screens/make_up_bars.h"
#include "game/tools/eyeliner.h"
#include "game/tools/line_mover.h"
#include "game/treatment/make_up_base.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

constexpr float kLookingSeconds = 0.6f;

/// Takes the first open card in sight, which is the one she wants unless that is locked. False if no such bar shows.
template <class Bar>
bool Pick(Beautician& player) {
  const std::vector<Bar*> bars = Scene::FindComponents<Bar>();
  // Only the first bar of the type is looked at.
  if (bars.empty() || !bars.front()->showing) return false;
  player.Release();
  player.Hold(kLookingSeconds);
  // The bar may go during the look. True still tells the caller that this call is used up.
  if (player.StepEnded() || !bars.front()->showing) return true;
  for (const ChooseBarButtonBase* card :
       bars.front()->Owner().template GetComponentsInChildren<ChooseBarButtonBase>()) {
    // A locked card, or one that is out of sight, cannot be taken.
    if (!card->IsUnlocked() || !player.CanPress(card->Owner().name)) continue;
    player.TapOn(card->Owner());
    return true;
  }
  // The row has been left at its locked end.
  const float height = bars.front()->Owner().template RequireComponent<RectTransform>().ScreenRect().Center().y;
  // Drags the row to the right to bring other cards into sight, for the next call to choose from.
  // On a screen 540 wide this goes from 108 to 432, which takes about 0.2 seconds at top speed.
  player.Swipe({Player::At(0.2f, 0).x, height}, {Player::At(0.8f, 0).x, height}, Player::kTopSpeed);
  return true;
}

void Confirm(Beautician& player) {
  player.Release();
  // Without a button to press this only lifts the finger, so it may be called at any time.
  if (player.CanPress("Okay")) player.TapOn("Okay");
}

/// Rubs to and fro through places that are given for the left eye, and is done.
void Rub(Beautician& player, ToolBase& tool, std::initializer_list<Vec2> places) {
  // Lets a caller offer several tools in a row: one that is not in use is passed over without
  // moving the finger.
  if (!tool.IsActivated || !tool.canTap) return;
  player.Sweep(tool, places);
  Confirm(player);
}

}  // namespace

void ShadeEyelid(Beautician& player) {
  // The second bar is looked for only if the first does not show.
  if (Pick<EyeshadowChooseBar>(player) || Pick<SmallEyeshadowChooseBar>(player)) return;
  const EyelidMakeUpStateHolder& tools = *Treatment().eyelidMakeUpStateHolder;
  Rub(player, *tools.eyeShadowTool, {{0.022f, 0}, {0.06f, 0.004f}, {0.026f, 0.012f}, {0.06f, 0.015f}});
  Rub(player, *tools.eyeShadowSmall, {{0.016f, -0.004f}, {0.036f, -0.002f}, {0.021f, 0.003f}, {0.036f, 0.007f}});
}

void DrawEyeliner(Beautician& player) {
  ToolEyeliner& eyeliner = *Treatment().eyelidMakeUpStateHolder->eyelinerTool;
  if (Pick<EyelinerChooseBar>(player) || !player.IsReady(eyeliner)) return;
  // The line is drawn from the inner side outward. With Outward at 1 it runs from 0.14 to 0.86 of
  // the width, and with -1 the other way.
  const float reach = 0.36f * Outward(player.Eye());
  player.Press(Player::At(0.5f - reach, 0.4f));
  player.MoveTo(Player::At(0.5f + reach, 0.4f), Player::kStrokeSpeed, [&] { return !eyeliner.IsActivated; });
  player.Release();
}

void AddGlitter(Beautician& player) {
  // There is no tool to move here: once the bar has gone, all that is left is to confirm.
  if (!Pick<GlitterChooseBar>(player)) Confirm(player);
}

void PaintLips(Beautician& player) {
  if (Pick<LipstickChooseBar>(player)) return;
  Rub(player, *Treatment().lipsMakeUpStateHolder->toolLipstick,
      {{0.018f, -0.058f}, {0, -0.053f}, {-0.018f, -0.058f}, {0, -0.064f}, {0.016f, -0.061f}});
}
