/*
 * Takes one eye through gluing, spreading, laying the pad, brushing and peeling, each phase
 * starting the next. The tube, the brush and the remover hand report through signals, while
 * spreading is polled in OnUpdate under a flag. Where an ad is requested between phases, the next
 * tool waits for its callback. The holder's Eye() and silicon() follow the selected side, so
 * InitState must select it before anything else uses them.
 */
#include "game/treatment/lash_lifting.h"

#include "framework/services/audio.h"
#include "game/character/timelines.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/lifting_effects.h"
#include "game/eyelashes/shapes_morpher.h"
#include "game/tools/lifting_brush.h"
#include "game/tools/lifting_glue.h"
#include "game/tools/lifting_pad.h"
#include "game/tools/tool_hints.h"
#include "platform/tween/motions.h"

namespace {

using State = VelmoraLashLiftingState;

// Shared by the pad's laying and the glue's switch-off, so that both take the same time.
constexpr float kLayingSeconds = 1.2f;

}  // namespace

void LashLiftStateHolder::LashLiftingTargetEyeData::Describe(Fields& fields) {
  fields.Require("shapesMorpher", shapesMorpher);
  fields.Require("lashLiftingGlue", lashLiftingGlue);
  fields.Require("glueTubeEndPosition", glueTubeEndPosition);
  fields.Require("silicon", silicon);
}

void LashLiftStateHolder::Describe(Fields& fields) {
  fields.Require("toolGlueTube", toolGlueTube);
  fields.Require("glueSpreaderTool", glueSpreaderTool);
  fields.Require("toolLashLiftingBrush", toolLashLiftingBrush);
  fields.Require("siliconRemoverHand", siliconRemoverHand);
  fields.Require("lashLiftingCurledEyelash", lashLiftingCurledEyelash);
  fields.Require("lashLiftingData", lashLiftingData);
}

void State::InitState() {
  VelmoraBothEyesState::InitState();
  Lifting().lashLiftingData.Select(TargetEye());
}

void State::StartState() {
  VelmoraBothEyesState::StartState();
  Timelines().StopIdleAndCloseEyes();
  // SwitchOn also calls off a switch-off still pending from an earlier exit, which would otherwise
  // hide the root in the middle of this step.
  SwitchOn(Lifting().Owner());
  SetToolCamera(ToolType::LashLiftingBrush, 0.5f);
  PrepareToolForTargetEye(*Lifting().siliconRemoverHand);
  PrepareToolForTargetEye(*Lifting().toolGlueTube);
  Lifting().toolGlueTube->ActiveTheTool(nullptr);
  Lifting().silicon()->Owner().SetActive(false);
}

void State::SubscribeEvents() {
  VelmoraBothEyesState::SubscribeEvents();
  Lifting().toolGlueTube->Completed().Connect(this, &State::OnTubeCompleted);
  Lifting().toolLashLiftingBrush->MovementMechanic().Complete.Connect(this, &State::OnBrushComplete);
  Lifting().siliconRemoverHand->Mover().ToolCompleted.Connect(this, &State::OnSiliconSwipeCompleted);
}

void State::UnsubscribeEvents() {
  VelmoraBothEyesState::UnsubscribeEvents();
  Lifting().toolGlueTube->Completed().Disconnect(this);
  Lifting().toolLashLiftingBrush->MovementMechanic().Complete.Disconnect(this);
  Lifting().siliconRemoverHand->Mover().ToolCompleted.Disconnect(this);
}

// Both delays count from the tube's completion: it leaves at 0.2 seconds and the ad is requested
// at 1.2, which gives it one second to go.
void State::OnTubeCompleted() {
  After(0.2f, [this] {
    Log::Info("Tube completed");
    Lifting().toolGlueTube->DeactivateTheTool();
  });
  After(1.2f, [this] {
    ShowAd("GlueSpreadingStarted", [this] {
      PrepareToolForTargetEye(*Lifting().glueSpreaderTool);
      Lifting().glueSpreaderTool->ActiveTheTool({this, &State::StartSpreading});
    });
  });
}

void State::StartSpreading() {
  auto& eye = Lifting().Eye();
  eye.lashLiftingGlue->Owner().SetActive(false);
  eye.shapesMorpher->Owner().SetActive(true);
  eye.shapesMorpher->SetEnabled(true);
  // The morpher is initialised before the flag below lets OnUpdate read its progress.
  eye.shapesMorpher->Initialize();
  _isSpreadingState = true;
  Lifting().glueSpreaderTool->ShowHint(TypeOfGuide::HandInfinity);
  GuidesHelper::ShowInstruction(InstructionType::SpreadTheGlue);
  ToolProgress::ShowEmpty();
}

void State::OnUpdate() {
  if (!_isSpreadingState) return;
  const float progress = Lifting().Eye().shapesMorpher->Progress;
  // Progress is scaled by the threshold: 0.4675 of 0.935 fills half the bar. At exactly 0.935 the
  // bar is full but spreading goes on, as the test is strict.
  ToolProgress::Fill(progress / kSpreadEnough, progress > kSpreadEnough);
  if (progress > kSpreadEnough) LayPad();
}

void State::LayPad() {
  // Without this the next OnUpdate would lay the pad again, as the progress is still past the
  // threshold.
  _isSpreadingState = false;
  PlaySparkleParticle();
  ShapesMorpher& glue = *Lifting().Eye().shapesMorpher;
  glue.SetEnabled(false);
  Lifting().glueSpreaderTool->DeactivateTheTool();
  ToolProgress::Hide();
  Lifting().silicon()->Owner().SetActive(true);
  Lifting().silicon()->SetRatioIn(0, kLayingSeconds);
  // It stays in sight until the pad has covered it.
  SwitchOffLater(glue.Owner(), kLayingSeconds);
  // Counted from the start of the laying, so the pad still has 0.8 of its 1.2 seconds to go when
  // the ad is requested.
  After(0.4f, [this] {
    ShowAd("LashLiftingBrushStarted", [this] {
      PrepareToolForTargetEye(*Lifting().toolLashLiftingBrush);
      Lifting().toolLashLiftingBrush->ActiveTheTool(nullptr);
    });
  });
}

void State::OnBrushComplete() {
  ShowAd("RemoveSiliconStarted", [this] {
    Lifting().toolLashLiftingBrush->DeactivateTheTool();
    SiliconRemoverHand& hand = *Lifting().siliconRemoverHand;
    // The eye is copied and the hand is the action's owner, so the hint needs nothing from this
    // step.
    hand.ActiveTheTool({&hand, [&hand, eye = TargetEye()] { hand.HoldHint(GuidesHelper::ShowSwipeOutside(eye)); }});
  });
}

void State::OnSiliconSwipeCompleted() { Manager().NextState(1, 1); }

void State::OnExit() {
  VelmoraBothEyesState::OnExit();
  _isSpreadingState = false;
  PlaySparkleParticle();
  KZ_Audio_Manager::Instance().PlaySound(Sound::LashLiftingStickOff);
  LashLiftStateHolder& lifting = Lifting();
  // All five are put away, whichever phase the step is left in.
  for (ToolBase* tool : std::initializer_list<ToolBase*>{&*lifting.siliconRemoverHand, &*lifting.silicon(),
                                                         &*lifting.toolLashLiftingBrush, &*lifting.glueSpreaderTool,
                                                         &*lifting.toolGlueTube}) {
    tool->DeactivateTheTool();
  }
  lifting.lashLiftingCurledEyelash->CanCurl = false;
  lifting.Eye().shapesMorpher->Owner().SetActive(false);
  lifting.Eye().lashLiftingGlue->Owner().SetActive(false);
  lifting.silicon()->Owner().SetActive(false);
  SwitchOffLater(lifting.Owner(), 0.5f);
  ToolProgress::Hide();
}

Action State::SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) {
  return CopyOfShapes(currentEye, otherEye);
}
