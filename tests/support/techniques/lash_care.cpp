/*
 * Plays the brushing, cleaning and mascara steps. Each function reads the tools and lashes afresh,
 * does a short piece of work and returns, so it can be called until the step ends. Both mascara
 * functions ask PickMascara about the colour first, and once it has tapped a card they leave the
 * painting to the next call.
 */
#include "game/eyelashes/brushed_lashes.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/screens/upgrade_bars.h"
#include "game/tools/cleaning_brush.h"
#include "game/tools/cleaning_spray.h"
#include "game/tools/lash_brush.h"
#include "game/tools/mascara.h"
#include "game/tools/mascara_upgrader.h"
#include "game/treatment/painting.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

constexpr float kCarefulSpeed = 0.25f;
constexpr float kLookingSeconds = 0.3f;

/// Takes the colour in sight that the client wants and that has not been used. False when there is nothing to change.
bool PickMascara(Beautician& player, const Tool_PainterMascara& wand) {
  // The wishes belong to the step being played, so the same code serves both mascara steps.
  const LevelStateData& wishes =
      VelmoraGameStateManager::Instance->CurrentLevel().RequireStateData(player.CurrentStep()->GetStateEnum());
  for (const UpgradeKind& color : wishes.upgradeTypeEnum) {
    // Colours already used are passed over. With wishes A and B and A used, B is looked at: if the
    // wand has B there is nothing to change, else B's card is tapped.
    if (std::ranges::count(wand.analyticsColorData.colors, color)) continue;
    if (color == wand.mascaraUpgrader->CurrentUpgradeTypeEnum) return false;
    for (const MascaraUpgradeButton* card : Scene::FindComponents<MascaraUpgradeButton>()) {
      // A card that is locked or out of sight is skipped; if none will do for this colour, the
      // next wish is tried.
      if (card->GetUpgradeTypeEnum() != color || !card->IsUnlocked() || !player.CanPress(card->Owner().name)) continue;
      player.Release();
      player.TapOn(card->Owner());
      player.Hold(kLookingSeconds);
      return true;
    }
  }
  return false;
}

}  // namespace

void BrushLashes(Beautician& player) {
  Tool_EyelashBrush& brush = *Treatment().toolEyelashBrush;
  if (!player.IsReady(brush)) return;
  const auto groups = player.Lash(player.Eye()).Owner().GetComponentsInChildren<KZ_Objects_Eyelash_BrushedEyelash>();
  // One group is brushed in a call, the first that is not blended yet. When all are, the call does
  // nothing.
  const auto next = std::ranges::find_if(groups, [](const auto* group) { return !group->IsBlended(); });
  if (next == groups.end()) return;
  const Vec3 middle = (*next)->Owner().Position();
  player.Hold(kLookingSeconds);
  // Sweep takes places as for the left eye, so the group's own x is multiplied by Outward to put
  // it in those terms.
  player.Sweep(brush, {Vec2(middle.x * Outward(player.Eye()), middle.y + 0.009f)});
  // The stroke runs down through the group, from 0.009 above its centre to 0.012 below, and ends
  // early once the group has blended.
  player.Steer(brush.Owner(), middle - kUp * 0.012f, 1.5f, kCarefulSpeed, [&] { return (*next)->IsBlended(); });
  player.Release();
}

void CleanLashes(Beautician& player) {
  player.Sweep(*Treatment().ToolCleaningSpray, {{0.024f, -0.009f}, {0.07f, -0.007f}}, kCarefulSpeed);
  // Goes out, back and out again between x 0.02 and 0.064, each crossing higher than the last, and
  // then returns through the middle.
  player.Sweep(*Treatment().toolCleaningBrush, {{0.02f, -0.014f},
                                                {0.042f, -0.017f},
                                                {0.064f, -0.007f},
                                                {0.042f, -0.01f},
                                                {0.02f, -0.007f},
                                                {0.042f, -0.003f},
                                                {0.064f, 0},
                                                {0.055f, -0.009f},
                                                {0.03f, -0.013f},
                                                {0.024f, -0.002f}});
}

void CoatLashes(Beautician& player) {
  Tool_PainterMascara& wand = *Treatment().PaintingStateData->toolPainterMascara;
  if (!player.IsReady(wand) || PickMascara(player, wand)) return;
  // A second colour goes on the outer half alone.
  const bool isSecondColor = wand.mascaraUpgrader->newColor && !wand.analyticsColorData.colors.empty();
  // These places cover the inner half, up to x 0.042. The sweep after it starts at 0.052 and is
  // made for every colour.
  if (!isSecondColor) player.Sweep(wand, {{0.022f, 0.01f}, {0.032f, 0.017f}, {0.042f, 0.018f}}, kCarefulSpeed);
  player.Sweep(wand, {{0.052f, 0.017f}, {0.065f, 0.009f}, {0.06f, 0.014f}}, kCarefulSpeed);
  player.Release();
  // The order matters: the wand is looked at only while the step lasts, and "Okay" is tapped only
  // if no other colour was just picked.
  if (!player.StepEnded() && !PickMascara(player, wand) && player.CanPress("Okay")) player.TapOn("Okay");
}

void StrokeLashes(Beautician& player) {
  Tool_PainterMascara& wand = *Treatment().PaintingStateV2Data->toolPainterMascara;
  if (!player.IsReady(wand)) return;
  player.Hold(kLookingSeconds);
  // The step may have ended during the look, so this is asked before the wand is used.
  if (player.StepEnded() || PickMascara(player, wand)) return;
  player.Press(Player::At(0.5f, 0.4f));
  // An upward stroke in screen terms, not at places on the eye: on 540 by 960 it goes from (270,
  // 384) to (297, 672), or until the wand is no longer active.
  player.MoveTo(Player::At(0.55f, 0.7f), Player::kStrokeSpeed, [&] { return !wand.IsActivated; });
  player.Release();
}
