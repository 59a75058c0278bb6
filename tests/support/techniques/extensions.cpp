/*
 * Plays the steps that take off old lashes and put on strips or single pieces. Picking from a bar
 * and working with the tool are separate calls: LayStrip and SetPiece look at the game's state to
 * tell which is due, and both pick through PickLashes. Removing and laying share SweepOutward,
 * which moves the tool a short way at each call.
 */
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/screens/extension_receivers.h"
#include "game/tools/adder.h"
#include "game/tools/remover.h"
#include "game/tools/ring.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"
#include "tests/support/techniques.h"

namespace {

constexpr float kLookingSeconds = 1;  // At a hand or a bar that has just come.
// A speed like Player::kStrokeSpeed, and less than a third of it.
constexpr float kCarefulSpeed = 0.14f;

const EyelashChooseBarButton& Card(Beautician& player, const std::string& bar, int id) {
  for (const auto* card : player.Find(bar).GetComponentsInChildren<EyelashChooseBarButton>()) {
    if (card->GetOption() == id) return *card;
  }
  // A missing card ends the test with the bar's name and the number, rather than leaving a tap to
  // wait for nothing.
  throw std::runtime_error(bar + " has no option " + std::to_string(id));
}

void SweepOutward(Beautician& player, ToolBase& tool) {
  if (!player.IsReady(tool)) return;
  // Only a finger that is up pauses to look; one that already holds the tool goes straight on. The
  // step may end during the pause, hence the check after it.
  if (!player.IsPressing()) player.Hold(kLookingSeconds);
  if (player.StepEnded()) return;
  player.Grab(tool);
  const Vec3 tip = tool.Owner().Position();
  // The goal is set from where the tool is now, so every call carries it a little further outward
  // and no position has to be remembered between calls.
  player.Steer(tool.Owner(), tip + kRight * Outward(player.Eye()) * 0.01f, 0.3f, kCarefulSpeed);
}

}  // namespace

void PickLashes(Beautician& player, const std::string& bar, int id) {
  player.Release();
  player.Wait(kLookingSeconds);
  const SceneObject& card = Card(player, bar, id).Owner();
  const auto middle = [&] { return card.RequireComponent<RectTransform>().ScreenRect().Center(); };
  const float width = Screen::Size().x;
  // The centre is measured anew each time, as a swipe moves the card. On a screen 540 wide, a card
  // counts as within reach when its centre is at most 226.8 from 270. For one at 700 the finger
  // goes left from 270 to 54, which pulls the row towards the middle. After six swipes the tap is
  // tried anyway.
  for (int swipes = 0; swipes < 6 && std::abs(middle().x - width / 2) > 0.42f * width; ++swipes) {
    const Vec2 from(width / 2, middle().y);
    player.Swipe(from, from - Vec2(std::copysign(0.4f * width, middle().x - from.x), 0));
    player.Wait(0.5f);
  }
  player.TapOn(card);
}

void PullOldLashes(Beautician& player) { SweepOutward(player, *Treatment().ToolRemoverTweezer); }

void LayStrip(Beautician& player) {
  Tool_AdderTweezer& tweezers = *Treatment().ToolAdderTweezer;
  // While the receiver for the choice is off, there is nothing to pick and the tweezers are worked
  // instead.
  if (!tweezers.eyelashChooseObjectReceiver->IsEnabled()) return SweepOutward(player, tweezers);
  const std::string bar = EyelashChooseObjectReceiver::kBar;
  const TreatmentLevel& level = VelmoraGameStateManager::Instance->CurrentLevel();
  const int wanted = level.RequireStateData(VelmoraStates::AddingState).requiredExtensionTypeForLevel->index;
  PickLashes(player, bar, Card(player, bar, wanted).IsUnlocked() ? wanted : 0);
}

void SetPiece(Beautician& player) {
  Tool_Ring& ring = *Treatment().ToolRing;
  if (ring.addedPieceCount == Tool_Ring::kPiecesPerEye) return;
  if (!ring.pickedEyelashPiece)
    return PickLashes(player, EyelashPieceChooseObjectReceiver::kBar, 1 - ring.addedPieceCount % 2);
  if (!player.IsReady(ring)) return;
  const auto& spots = player.Lash(player.Eye())
                          .EyelashDataHolder()
                          .EyelashRingStateData.eyelashPieceColliderHolder->eyelashPieceColliders;
  const auto free = std::ranges::find_if(spots, [](const auto& spot) { return !spot->isInteracted; });
  player.Grab(ring);
  // Stops as soon as the ring no longer has its piece, even if the finger is still short of the
  // spot.
  player.Steer(ring.Owner(), (*free)->Owner().Position(), 2, Player::kStrokeSpeed, [&] { return !ring.havePiece; });
}
