/*
 * Moves the client in and out by playing timelines on the controller below her and telling
 * listeners through signals. PrepareIn places her, DoInAnimation starts the walk and
 * DoOutAnimation sends her off; the two walks return their length at once, while the closing
 * signals come later through delayed calls. The eye animators found on the way in are kept for the
 * way out.
 */
#include "game/character/movement.h"

#include "framework/core/delays.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/screens/request_bubble.h"
#include "game/treatment/treatment.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/tween/motions.h"

namespace {

constexpr float kWalkInSeconds = 1.5f;
constexpr float kWalkOutSeconds = 3.8f;

}  // namespace

CharacterTimelineController& CharacterMovement::Timelines() const {
  return *Ref(Owner().GetComponentInChildren<CharacterTimelineController>());
}

void CharacterMovement::PrepareIn() {
  const SceneObject& place = *Treatment().characterInOutPositions.characterComeFromPos;
  Owner().SetPosition(place.Position());
  Owner().SetRotation(place.Rotation());
  Timelines().walkInTimeline->Evaluate();
}

void CharacterMovement::SetAnimators() {
  const VelmoraCharacter& client = *Ref(Owner().GetComponentInParent<VelmoraCharacter>());
  rightEyeAnimator = client.rightEyeData.EyeAnimator();
  leftEyeAnimator = client.leftEyeData.EyeAnimator();
}

float CharacterMovement::DoInAnimation() {
  SetAnimators();
  // Listeners hear this before the timeline starts.
  CharacterMovementEvents.StartedMovingIn.Emit();
  Timelines().MoveIn();
  DelayUtility::DelayedCall(this, kWalkInSeconds, [this] { CharacterMovementEvents.MovedIn.Emit(); });
  return kWalkInSeconds;
}

float CharacterMovement::DoOutAnimation() {
  CharacterMovementEvents.MoveOutAnimStarted.Emit();
  GetOut();
  // MovedOut comes halfway, at 1.9 of the 3.8 seconds, so a listener must not take it for the end
  // of the walk; the returned length covers that.
  DelayUtility::DelayedCall(this, kWalkOutSeconds / 2, [this] { CharacterMovementEvents.MovedOut.Emit(); });
  return kWalkOutSeconds;
}

void CharacterMovement::GetOut() {
  for (const Ref<Animator>& eye : {rightEyeAnimator, leftEyeAnimator}) {
    // These are null if she was never walked in or an eye has no animator.
    if (eye) eye->SetEnabled(true);
  }
  if (auto* bubble = Owner().GetComponentInChildren<CharacterBubble>()) bubble->SetOff(CharacterBubble::kPopSeconds);
  Timelines().StopPose();
  Timelines().MoveOutHappy();
}

float CharacterMovement::DoIdle() {
  Timelines().idletimeline->Play();
  return 0;
}

void CharacterMovement::MoveBetweenTransforms(const Transform& inTransform, const Transform& outTransform,
                                              Action onCompleteAction) {
  // When animation is off she is not moved and onCompleteAction is not called, so nothing may wait
  // for it.
  if (!CanAnimate) return;
  Owner().SetPosition(inTransform.Position());
  Owner().SetRotation(inTransform.Rotation());
  Owner().RequireComponent<CharacterAnimator>().PlayAnimation("Walk");
  TweenRotate(Owner(), outTransform.Rotation(), kWalkInSeconds);
  // The turn and the move last equally long, so the end of the move alone can finish both. The
  // callback holds its own copy of the action, since this method returns long before then.
  TweenMove(Owner(), outTransform.Position(), kWalkInSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, [=, this] {
                     Owner().RequireComponent<CharacterAnimator>().PlayAnimation("Idle");
                     onCompleteAction();
                   }});
}
