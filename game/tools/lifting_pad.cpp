/*
 * Shows the pad on the lid at a given ratio of its animation, and peels it as the tool moves along
 * its line. While the tool may be tapped, each progress update goes to the pad's animator and to
 * the curled lash together, so the two stay in step. Prepare has to run before any of this,
 * because it finds the pad and the lash through the state holder above the tool.
 */
#include "game/tools/lifting_pad.h"

#include "framework/services/audio.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/lifting_effects.h"
#include "game/treatment/lash_lifting.h"
#include "platform/animation/animator.h"

namespace {
using Peeler = SiliconRemoverMovementHandler;
}

void LashLiftingSilicon::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("animator", animator);
  fields.Add("animLength", animLength);
}

void LashLiftingSilicon::OnCreate() {
  ToolBase::OnCreate();
  SetRatio();
}

// With animLength 2, a ratio of 0.25 sets the parameter to 0.5.
void LashLiftingSilicon::SetRatio() { animator->SetFloat("time", ratio * animLength); }

void LashLiftingSilicon::SetRatioIn(float targetRatio, float duration) {
  TweenTo(this, ratio, targetRatio, duration)
      .SetId(ToolActivateAnimID())
      .OnUpdate([this] { SetRatio(); })
      .OnComplete([] { KZ_Audio_Manager::Instance().PlaySound(Sound::LashLiftingStickOn); });
}

void Peeler::Describe(Fields& fields) {
  ToolMovementInOneAxis::Describe(fields);
  fields.Add("ratioForAnim", ratioForAnim);
  fields.Add("animRatioMultiplier", animRatioMultiplier);
}

void Peeler::Prepare(Eyelash& eyelash) {
  ToolMovementInOneAxis::Prepare(eyelash);
  Init();
}

void Peeler::Init() {
  LashLiftStateHolder& holder = LashLiftStateHolder::Above(*this);
  _lashLiftingSilicon = holder.silicon();
  _lashLiftingCurledEyelash = holder.lashLiftingCurledEyelash;
  _lashLiftingCurledEyelash->Init();
  _isCompleted = false;
  _isTapped = false;
}

void Peeler::OnTap() {
  ToolMovementInOneAxis::OnTap();
  _isTapped = true;
}

void Peeler::OnUpdate() {
  ToolMovementInOneAxis::OnUpdate();
  // Runs after the base update, which may just have shown the travelled ratio, so the hint wins
  // until the first tap.
  if (Tool().IsActivated && !_isTapped) ShowPadAt(animRatioMultiplier * ratioForAnim);
}

void Peeler::ShowPadAt(float ratio) {
  _lashLiftingSilicon->ratio = ratio;
  _lashLiftingSilicon->SetRatio();
}

void Peeler::OnToolProgressUpdated() {
  // The mover goes on reporting after completion, which comes just above 0.99. Without the
  // _isCompleted test, a late report of 0.993 would pull the lash back from its final 1.
  if (!canTap || _isCompleted) return;
  ShowPadAt(CurrentRatio());
  _lashLiftingCurledEyelash->CanCurl = true;
  _lashLiftingCurledEyelash->ratio = CurrentRatio();
}

void Peeler::OnToolCompleted() {
  // Before anyone hears of it, since the other eye may be copied from this one there and then.
  _lashLiftingCurledEyelash->ratio = 1;
  _lashLiftingCurledEyelash->Curl();
  _lashLiftingCurledEyelash->CanCurl = false;
  _isCompleted = true;
  ToolMovementInOneAxis::OnToolCompleted();
}

void SiliconRemoverHand::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("hands", hands);
}

void SiliconRemoverHand::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  Mover().applyStartPosition = EyelashInOutToolData.inPosition;
  Mover().applyEndPosition = EyelashInOutToolData.outPosition;
  hands.Of(eyelash.eyeSide)->SetActive(true);
  hands.Of(Opposite(eyelash.eyeSide))->SetActive(false);
}
