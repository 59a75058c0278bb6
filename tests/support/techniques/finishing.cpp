/*
 * Plays the steps that are settled by a choice. Lenses and the photo pick a card by number and
 * then tap a button, while the choice of a step is a single tap.
 */
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

/// Picks, and leaves the step by `button`.
void PickAndPress(Beautician& player, const std::string& bar, int id, const std::string& button) {
  PickLashes(player, bar, id);
  // Leaves time between the pick and the button.
  player.Wait(1.5f);
  player.TapOn(button);
  player.Hold(0.5f);
}

}  // namespace

void TryLenses(Beautician& player) { PickAndPress(player, "EyeChangeBar", 1, "Okay"); }

void TakePhoto(Beautician& player) { PickAndPress(player, "EndLevelPoseBar", 3, "Shutter"); }

void ChooseStep(Beautician& player) {
  player.Release();
  player.TapOn("StepChoiceBar/FirstStep");
  player.Hold(1);
}
