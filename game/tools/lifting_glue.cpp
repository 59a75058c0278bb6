/*
 * Lays the lifting glue with the tube and spreads it with the spreader. The tube moves by itself:
 * a tween drives the mover, and the glue copies the mover's ratio each frame until the mover
 * reports completion. The spreader instead passes the finger's state to the eye's shapes morpher.
 * Both find their eye through the state holder above them.
 */
#include "game/tools/lifting_glue.h"

#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "game/eyelashes/lifting_effects.h"
#include "game/eyelashes/shapes_morpher.h"
#include "game/tools/line_mover.h"
#include "game/treatment/lash_lifting.h"

void ToolGlueTube::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Add("glueDuration", glueDuration);
}

ToolMovementInOneAxis& ToolGlueTube::Mover() const { return Owner().RequireComponent<ToolMovementInOneAxis>(); }

Signal<>& ToolGlueTube::Completed() const { return Mover().ToolCompleted; }

LashLiftingGlue& ToolGlueTube::Glue() const { return *LashLiftStateHolder::Above(*this).Eye().lashLiftingGlue; }

void ToolGlueTube::SubscribeEvents() {
  ToolBase::SubscribeEvents();
  Completed().Connect(this, &ToolGlueTube::OnComplete);
}

void ToolGlueTube::UnsubscribeEvents() {
  ToolBase::UnsubscribeEvents();
  Completed().Disconnect(this);
}

void ToolGlueTube::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  Mover().applyStartPosition = EyelashInOutToolData.inPosition;
  Mover().applyEndPosition = LashLiftStateHolder::Above(*this).Eye().glueTubeEndPosition;
  // The squeeze tween moves the tube, not the finger.
  Mover().canTap = false;
  _isDone = false;
  Glue().ratio = 0;
}

void ToolGlueTube::ActiveTheTool(Action onCompleteAction) {
  // The action is captured by copy, since it may run after this call has returned. The squeeze
  // starts only after it.
  ToolBase::ActiveTheTool([=, this] {
    onCompleteAction();
    Squeeze();
  });
}

void ToolGlueTube::Squeeze() {
  constexpr float kWellingSeconds = 0.3f;
  Glue().DoStartAnimation(kWellingSeconds);
  // The delay equals the welling time, so the tube sets off as the first drop is done. Sharing the
  // activation's id lets whatever stops that animation stop the squeeze too.
  Tween::Run(this, glueDuration, [this](float ratio) { Mover().ApplyRatio(ratio); })
      .SetDelay(kWellingSeconds)
      .SetId(ToolActivateAnimID());
  KZ_Audio_Manager::Instance().PlaySound(Sound::LashLiftingGlueAdding);
}

void ToolGlueTube::OnUpdate() {
  // Once done, the mover's ratio must no longer overwrite the full glue.
  if (IsActivated && !_isDone) Glue().ratio = Mover().CurrentRatio();
}

void ToolGlueTube::OnComplete() {
  _isDone = true;
  Glue().ratio = 1;
}

void ToolGlueSpreader::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  isTouchingTheGlue = false;
  shapesMorpher = LashLiftStateHolder::Above(*this).Eye().shapesMorpher;
  shapesMorpher->Touched.Connect(this, [this] { isTouchingTheGlue = true; });
}

// Needs the morpher that preparing sets, so it must not be asked before then.
bool ToolGlueSpreader::CanTap() { return ToolBase::CanTap() && shapesMorpher->_manipulating; }

void ToolGlueSpreader::OnToolApplying() {
  constexpr float kSecondsToAHeart = 3;
  KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(Owner(), isTouchingTheGlue, kSecondsToAHeart,
                                                            kSecondsToAHeart, true);
  shapesMorpher->isToolApplying = true;
}

void ToolGlueSpreader::OnToolStoppedApply() {
  ToolBase::OnToolStoppedApply();
  // Unlike applying, a stop may come before the first preparation, when there is no morpher yet.
  if (shapesMorpher) shapesMorpher->isToolApplying = false;
}
