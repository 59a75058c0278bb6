#include "game/tools/remover.h"

#include "framework/events/events.h"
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
#include "platform/tween/motions.h"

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
  Tweens::Kill(this);
  canRemove = true;
  brushedEyelashCount = 0;
  isHeartFeedbackPlayed = false;
  // What it carried off from the other eye.
  for (SceneObject* leftover : std::vector(Owner().Children())) leftover->DestroyImmediately();
}

void Tip::OnEnable() {
  if (!std::exchange(checkCharacterTimeline, true)) SetClientAnimated(false);
}

void Tip::OnUpdate() {
  for (const auto& lash : RemoveableEyelashes) {
    if (!lash->isTweezerEntered) {
      if (Tool->IsActivated && canRemove && HasPassed(Owner(), lash->Owner())) Catch(*lash);
    } else if (!lash->isTweezerExited && !lash->isFirstLeftEyelash) {
      // Tweezers that are leaving let go too, or the lid would stay puckered where the last lash was.
      lash->isTweezerExited = !Tool->IsActivated || glm::distance(Owner().Position(), lash->Owner().Position()) > _distance;
      if (lash->isTweezerExited) lash->SetBlendShapeWeightLerp(lash->index(), kTugWeight, 0);
    }
  }
}

void Tip::Catch(KZ_Objects_Eyelash_RemoveableEyelash& lash) {
  currentRemoveableEyelash = lash;
  canRemove = false;
  Tween::Delay(this, delay, {this, &Tip::Pull}).SetUnscaled();
}

void Tip::Pull() {
  canRemove = true;
  if (!Tool->IsActivated) return;
  auto& lash = *currentRemoveableEyelash;
  lash.isTweezerEntered = true;
  lash.SetEyelashFree(Owner());
  if (!lash.isFirstLeftEyelash) {
    lash.SetAllEyelashesFree(Owner());
    lash.SetBlendShapeWeightLerp(lash.index(), 0, kTugWeight);
    Vibration::Instance().Rigid();
  }
  if (++brushedEyelashCount > kLashesBeforeHeart && !std::exchange(isHeartFeedbackPlayed, true)) {
    KZ_FeedbackSystem_FeedbackHelper::PlayHeartOrGoodEmojiFeedbackWithSound(Owner());
  }
  CheckForComplete();
}

void Tip::CheckForComplete() {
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
  _colliderObject->delay = separateDelay;
}

void Tool_RemoverTweezer::ActiveTheTool() {
  ActiveTheTool({this, [this] {
                   _colliderObject->Owner().SetActive(true);
                   GuidesHelper::ShowSwipeOutside(VelmoraTargetEyeHelper::TargetEyeSide);
                   GuidesHelper::ShowInstruction(InstructionType::RemoveTheEyelash);
                 }});
}

void KZ_Objects_Spray::Describe(Fields& fields) {
  fields.Require("_sprayObject", _sprayObject);
  fields.Require("_splashEffect", _splashEffect);
  fields.Require("_bubbles", _bubbles);
}

void KZ_Objects_Spray::SubscribeEvents() {
  KZ_Events_Objects_Spray::Subscribe({this, &KZ_Objects_Spray::MoveAndSplash});
  _sprayObject->SetLocalScale(Vec3(0));
}

void KZ_Objects_Spray::UnsubscribeEvents() { KZ_Events_Objects_Spray::Unsubscribe({this, &KZ_Objects_Spray::MoveAndSplash}); }

void KZ_Objects_Spray::MoveAndSplash() {
  constexpr float kPopSeconds = 0.2f, kFarSide = 0.14f;
  Sequence(this)
      .Append(TweenScale(*_sprayObject, Vec3(1), kPopSeconds))
      .AppendCallback([this] {
        _splashEffect->SetActive(true);
        _bubbles->SetActive(true);
      })
      .Append(TweenLocalMoveAxis(Owner(), 0, kFarSide, 1))
      .AppendCallback([this] {
        _bubbles->SetParent(nullptr);
        _splashEffect->SetActive(false);
      })
      .Append(TweenScale(*_sprayObject, Vec3(0), kPopSeconds))
      .AppendCallback([this] {
        Treatment().ToolRemoverTweezer->ActiveTheTool();
        Owner().SetActive(false);
      });
}
