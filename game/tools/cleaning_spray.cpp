/*
 * Raises the flat foam bubbles that the spray's trigger meets and ends the step once enough of
 * them stand. A contact runs from the trigger through the puff tween, and the bubble counts only
 * when its tween has finished. The tool itself adds the swipe guide and a looped sound that lasts
 * while it is applied.
 */
#include "game/tools/cleaning_spray.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/grime.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/tween/motions.h"

namespace {

constexpr int kContactsPerTap = 20;
constexpr float kLargestFlatScale = 0.011f;
constexpr float kPuffScale = 1.25f;
constexpr float kPuffSeconds = 0.1f;

}  // namespace

void Collider_Tool_CleaningSpray::Prepare(Eyelash& eyelash) {
  _createdBubbleCount = 0;
  PrepareColliderOffsetForEyeSide(eyelash.eyeSide);
}

void Collider_Tool_CleaningSpray::PrepareColliderOffsetForEyeSide(EyeSide eyeSide) {
  float& offset = Owner().RequireComponent<Collider>().center.x;
  // `offset` refers to the collider's own field, so the authored value is noted once, before the
  // first mirroring. Later eyes multiply that note, and the sign cannot build up from eye to eye.
  if (!_colliderXLeftEyeOffset) _colliderXLeftEyeOffset = offset;
  offset = *_colliderXLeftEyeOffset * Outward(eyeSide);
}

void Collider_Tool_CleaningSpray::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != Foam::kTag) return;
  // The first contact buzzes, then the 21st and the 41st, whether or not the bubble still needs
  // raising.
  if (counter++ % kContactsPerTap == 0) Vibration::Instance().Light();
  ScaleBubble(other.Owner());
}

void Collider_Tool_CleaningSpray::ScaleBubble(SceneObject& bubble) {
  // A bubble that has grown past this is left alone, so meeting it again neither restarts its puff
  // nor counts it twice.
  if (bubble.LocalScale().x > kLargestFlatScale) return;
  GetTool().MarkProgress();
  Sequence(this)
      .Append(TweenScale(bubble, Vec3(kPuffScale), kPuffSeconds))
      .Append(TweenScale(bubble, Vec3(1), kPuffSeconds))
      .OnComplete([this] {
        ++_createdBubbleCount;
        CheckForComplate();
      });
}

void Collider_Tool_CleaningSpray::CheckForComplate() {
  // Tested for equality, since bubbles may go on rising after the target: the 506th must not
  // finish the step again.
  if (_createdBubbleCount != kBubblesToRaise) return;
  const auto finish = [this] {
    Treatment().velmoraCharacter->CleanScar();
    Completed.Emit();
  };
  KZ_Events_Ads_LoadAndShowInterstitial::Send("CleaningSpongeStarted", {this, finish});
}

void Tool_CleaningSpray::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("colliderToolCleaningSpray", colliderToolCleaningSpray);
}

void Tool_CleaningSpray::SetGuide() {
  HoldHint(GuidesHelper::ShowSwipeOutside(VelmoraTargetEyeHelper::TargetEyeSide));
  GuidesHelper::ShowInstruction(InstructionType::CleanTheEyelash);
}

void Tool_CleaningSpray::OnToolStoppedApply() {
  ToolBase::OnToolStoppedApply();
  PlayCleaningSpraySound(false);
}

void Tool_CleaningSpray::PlayCleaningSpraySound(bool play) {
  // Applying asks for the sound repeatedly, but only a change of state reaches the audio manager.
  if (std::exchange(_isSoudPlaying, play) != play)
    KZ_Audio_Manager::Instance().PlaySoundLoop(Sound::CleaningSpray, play);
}
