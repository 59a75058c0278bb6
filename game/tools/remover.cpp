/*
 * Takes the old lashes off one by one. On each update the tip looks for a lash it has passed,
 * catches it, waits for the delay and pulls it, and canRemove keeps a second lash from being
 * caught meanwhile. Pulling the lash with the last index moves the game on. Tool_RemoverTweezer
 * supplies the tip with the current eye's lashes in Prepare and switches it on when the tool is
 * activated.
 */
#include "game/tools/remover.h"

#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "framework/services/vibration.h"
#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/old_lashes.h"
#include "game/tools/lash_line.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"

namespace {

using Tip = Collider_Tool_RemoverTweezer;

constexpr float kTugWeight = 30;
constexpr int kLashesBeforeHeart = 5;

void SetClientAnimated(bool animated) {
  Treatment().velmoraCharacter->CharacterAnimator->characterAnimator().SetEnabled(animated);
}

}  // namespace

void Tip::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Add("_distance", _distance);
}

void Tip::Prepare(Eyelash&) {
  // Drops a pull that is still waiting. That pull would have set canRemove again, which is why it
  // is set here.
  Tweens::Kill(this);
  canRemove = true;
  brushedEyelashCount = 0;
  isHeartFeedbackPlayed = false;
  // What it carried off from the other eye.
  for (SceneObject* leftover : std::vector(Owner().Children())) leftover->DestroyImmediately();
}

void Tip::OnEnable() {
  // The exchange returns false on the first call alone, so later enablings leave the client's
  // animator as it is.
  if (!std::exchange(checkCharacterTimeline, true)) SetClientAnimated(false);
}

void Tip::OnUpdate() {
  for (const auto& lash : RemoveableEyelashes) {
    if (!lash->isTweezerEntered) {
      // A caught lash counts as entered only once it is pulled; until then canRemove is what stops
      // it from being caught again.
      if (Tool->IsActivated && canRemove && HasPassed(Owner(), lash->Owner())) Catch(*lash);
    } else if (!lash->isTweezerExited && !lash->isFirstLeftEyelash) {
      // Tweezers that are leaving let go too, or the lid would stay puckered where the last lash was.
      lash->isTweezerExited =
          !Tool->IsActivated || glm::distance(Owner().Position(), lash->Owner().Position()) > _distance;
      // Takes back the weight that Pull raised. The first left lash is kept out of this branch
      // because Pull raises none for it.
      if (lash->isTweezerExited) lash->SetBlendShapeWeightLerp(lash->index(), kTugWeight, 0);
    }
  }
}

void Tip::Catch(KZ_Objects_Eyelash_RemoveableEyelash& lash) {
  Tool->MarkProgress();
  currentRemoveableEyelash = lash;
  canRemove = false;
  // Unscaled, so the wait is the same when the game's time is slowed.
  Tween::Delay(this, delay, {this, &Tip::Pull}).SetUnscaled();
}

void Tip::Pull() {
  // Set before the check below: a tool put away during the wait would otherwise catch nothing when
  // it came back. The lash is not yet marked as entered, so it can be caught again.
  canRemove = true;
  if (!Tool->IsActivated) return;
  auto& lash = *currentRemoveableEyelash;
  lash.isTweezerEntered = true;
  lash.SetEyelashFree(Owner());
  KZ_Audio_Manager::Instance().PlaySound(Sound::RemoveExtension);
  if (!lash.isFirstLeftEyelash) {
    lash.SetAllEyelashesFree(Owner());
    lash.SetBlendShapeWeightLerp(lash.index(), 0, kTugWeight);
    Vibration::Instance().Rigid();
  }
  // With a limit of 5 the sixth lash plays the heart. The flag is exchanged only once the count is
  // past the limit, and holds until the next Prepare.
  if (++brushedEyelashCount > kLashesBeforeHeart && !std::exchange(isHeartFeedbackPlayed, true)) {
    KZ_FeedbackSystem_FeedbackHelper::PlayHeartOrGoodEmojiFeedbackWithSound(Owner());
  }
  CheckForComplete();
}

void Tip::CheckForComplete() {
  // The index decides, not the number pulled, so lashes that were skipped do not hold up the step.
  if (currentRemoveableEyelash->index() != kLastLash) return;
  SetClientAnimated(true);
  VelmoraGameStateManager::Instance->NextState(1, 1);
  currentRemoveableEyelash->Owner().Parent()->SetParent(&Owner());
}

void Tool_RemoverTweezer::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("_colliderObject", _colliderObject);
  fields.Add("separateDelay", separateDelay);
}

void Tool_RemoverTweezer::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  const SceneObject& holder = *eyelash.EyelashDataHolder().eyelashRemovingData.removableEyelashHolder;
  SetRemoveableEyelashList(holder.RequireComponent<RemoveableEyelashHolder>().RemoveableEyelashes);
}

void Tool_RemoverTweezer::SetRemoveableEyelashList(OldLashes lashes) {
  _colliderObject->RemoveableEyelashes = std::move(lashes);
  // Copied here, so a change to separateDelay takes effect the next time a list is handed over.
  _colliderObject->delay = separateDelay;
}

void Tool_RemoverTweezer::ActiveTheTool() {
  ActiveTheTool({this, [this] {
                   _colliderObject->Owner().SetActive(true);
                   // The outer corner lies on opposite sides for the two eyes, so both the swipe
                   // and the instruction follow the target eye.
                   const EyeSide eye = VelmoraTargetEyeHelper::TargetEyeSide;
                   HoldHint(GuidesHelper::ShowSwipeOutside(eye));
                   GuidesHelper::ShowInstruction(eye == EyeSide::Left ? InstructionType::RemoveTheEyelash
                                                                      : InstructionType::RemoveTheEyelashLeftward);
                 }});
}
