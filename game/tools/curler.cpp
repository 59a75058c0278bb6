/*
 * Turns holding time into one ratio that drives the tool's squeeze, the progress bar and the
 * lashes' curl together. Lifting the finger keeps the ratio, and preparing for an eye clears it.
 * Reaching 1 does not end the step: the next squeeze does, and it moves the game state on.
 */
#include "game/tools/curler.h"

#include "framework/services/feedback.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/base/clock.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace {
constexpr int kSqueezeShape = 0;
}

void Tool_LashCurler::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Add("curlingPower", curlingPower);
  fields.Require("curlerToolSkinnedMeshRenderer", curlerToolSkinnedMeshRenderer);
}

void Tool_LashCurler::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  PlaceOutside();
  _onCurlingComplete = false;
  _curlingRatio = 0;
  curlerToolSkinnedMeshRenderer->SetBlendShapeWeight(kSqueezeShape, 0);
}

void Tool_LashCurler::ActiveTheTool() {
  ToolProgress::ShowEmpty();
  ActiveTheTool([this] {
    ShowHint(TypeOfGuide::HandTap);
    GuidesHelper::ShowInstruction(InstructionType::CurlTheLashes);
  });
}

void Tool_LashCurler::OnToolStoppedApply() {
  ToolBase::OnToolStoppedApply();
  if (_curlingRatio >= 1 && !_onCurlingComplete && IsActivated) ShowHint(TypeOfGuide::HandTap);
}

void Tool_LashCurler::CurlTheEyelash() {
  // The finger may stay down after the finish, and without this each further squeeze would advance
  // the game state again.
  if (_onCurlingComplete) return;
  if (_curlingRatio >= 1) {
    _onCurlingComplete = true;
    KZ_FeedbackSystem_FeedbackHelper::PlaySparkleFeedbackBigWithSound();
    ToolProgress::Hide();
    return VelmoraGameStateManager::Instance->NextState(1, 1);
  }
  // At a power of 0.2, five seconds of holding fill it. The cap turns 0.99 + 0.02 into 1, so no
  // shape is weighted above 100.
  _curlingRatio = std::min(1.0f, _curlingRatio + Clock::Delta() * curlingPower);
  curlerToolSkinnedMeshRenderer->SetBlendShapeWeight(kSqueezeShape, _curlingRatio * 100);
  // Full comes with the squeeze that finishes, on the frame after the ratio has got there.
  ToolProgress::Fill(_curlingRatio, false);
  Eyelash& eyelash = EyelashDataHelper::GetEyelash(VelmoraTargetEyeHelper::TargetEyeSide);
  eyelash.SkinnedMeshRenderer().SetBlendShapeWeight(Eyelash::kCurlerShape, _curlingRatio * 100);
}
