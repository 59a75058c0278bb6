/*
 * Pops the foam bubbles that the brush touches and counts them toward the end of the cleaning. A
 * touch runs from OnTriggerEnter through DisableOBubble to a short tween, whose end counts the
 * bubble and checks progress. The tool itself bends its bristles while applying and, when that
 * stops, glides to a bubble still left. The two classes share `isTouchingTheBubble`, which the
 * collider sets and the heart feedback reads, and the bubbles' own colliders, where enabled means
 * not yet touched.
 */
#include "game/tools/cleaning_brush.h"

#include <numeric>

#include "framework/services/feedback.h"
#include "framework/services/vibration.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/grime.h"
#include "game/tools/attachments.h"
#include "game/tools/mover.h"
#include "game/tools/tool_hints.h"
#include "platform/base/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

namespace {

constexpr float kHeartInterval = 5;
constexpr float kPopSeconds = 0.3f;
constexpr float kTapDelay = 0.2f;
constexpr float kSoundInterval = 0.4f;
constexpr float kGlideSeconds = 0.25f;

}  // namespace

void Tool_CleaningBrush::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("toolMovementWithLimit", toolMovementWithLimit);
  fields.Require("cleaningBrushCollider", cleaningBrushCollider);
  fields.Add("_blendShapePower", _blendShapePower);
  fields.Add("_blendShapeDelay", _blendShapeDelay);
}

void Tool_CleaningBrush::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  foam = eyelash.EyelashDataHolder().eyelashCleaningData.cleaningBubbles;
}

void Tool_CleaningBrush::OnToolStoppedApply() {
  ToolBase::OnToolStoppedApply();
  if (!CanTap() || !foam) return;
  std::vector<Vec3> left;
  for (const CircleCollider2D* bubble : foam->GetComponentsInChildren<CircleCollider2D>()) {
    // DisableOBubble switches the collider off at the touch, so a bubble that is still shrinking
    // is no longer a target.
    if (bubble->IsEnabled()) left.push_back(bubble->Owner().Position());
  }
  // With nothing left, the average would divide by zero and the search would have no element to
  // return.
  if (left.empty()) return;
  // The bubble nearest the middle of what is left: when the foam is left in two ends, the middle itself is clean.
  const Vec3 middle = std::accumulate(left.begin(), left.end(), Vec3(0)) / static_cast<float>(left.size());
  // For bubbles at x = 0, 1 and 10 on one line the middle is about 3.67, and the brush goes to the
  // one at 1.
  const Vec3 target = *std::ranges::min_element(left, {}, [&](Vec3 bubble) { return glm::distance(bubble, middle); });
  // The brush keeps its own depth and glides in the plane of the screen axes x and y.
  MoveWorldManually({target.x, target.y, Owner().Position().z}, kGlideSeconds, true);
}

void Tool_CleaningBrush::ActiveTheTool() {
  ActiveTheTool([this] {
    ShowHint(TypeOfGuide::HandInfinity);
    // SetBlendShapes uses this renderer without a test, so applying must not begin before this
    // callback has run.
    skinnedMeshRenderer = Owner().GetComponentInChildren<SkinnedMeshRenderer>();
    ToolProgress::ShowEmpty();
  });
}

void Tool_CleaningBrush::OnToolApplying() {
  SetBlendShapes();
  PlayHeartParticle();
}

void Tool_CleaningBrush::SetBlendShapes() {
  // Leaves the shapes at their default, so the brush mesh needs right, left, up and down as shapes
  // 0 to 3.
  BendBristles(*skinnedMeshRenderer, toolMovementWithLimit->Velocity(), _blendShapePower * _blendShapeDelay);
}

void Tool_CleaningBrush::PlayHeartParticle() const {
  KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(Owner(), isTouchingTheBubble, kHeartInterval,
                                                            kHeartInterval, true);
}

void Collider_ToolCleaningBrush::Prepare(Eyelash&) {
  _cleanedBubbleCount = 0;
  _isComplated = false;
}

// Dirt just shrinks, without sound or count; foam alone moves the step forward.
void Collider_ToolCleaningBrush::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == Dirt::kTag) TweenScale(other.Owner(), Vec3(0), kPopSeconds);
  if (other.Owner().tag != Foam::kTag) return;
  DisableOBubble(other);
  PlayBubbleBlowSound();
}

void Collider_ToolCleaningBrush::DisableOBubble(Collider& bubble) {
  // Comes first, so that the same bubble cannot trigger again during its 0.3 s of popping and be
  // counted twice.
  bubble.SetEnabled(false);
  Vibration::Instance().PlayByTime(kTapDelay);
  toolCleaningBrush->isTouchingTheBubble = true;
  SceneObject& object = bubble.Owner();
  // Depth is zeroed, so the bubble flies off sideways and doubles its distance from the brush in x
  // and y: brush at (1, 1), bubble at (3, 2), end at (5, 3).
  const Vec3 away = (object.Position() - Owner().Position()) * Vec3(1, 1, 0);
  TweenScale(object, Vec3(0), kPopSeconds);
  const auto vanish = [this, &object] {
    object.SetActive(false);
    OnBubbleGone();
  };
  // Lasts as long as the shrinking, so the object is switched off when it has no size left. The
  // count waits for this moment too.
  TweenMove(object, object.Position() + away, kPopSeconds).OnComplete({this, vanish});
}

void Collider_ToolCleaningBrush::OnBubbleGone() {
  ++_cleanedBubbleCount;
  // The bubble is counted even when tapping is off, but then neither the bar nor the button
  // changes.
  if (!toolCleaningBrush->CanTap()) return;
  toolCleaningBrush->isTouchingTheBubble = false;
  CheckForComplate();
}

void Collider_ToolCleaningBrush::PlayBubbleBlowSound() {
  // Bubbles that pop within 0.4 s of the last sound stay silent. The delay is unscaled, so slowed
  // game time does not lengthen the pause.
  if (std::exchange(_isSoundPlaying, true)) return;
  KZ_Audio_Manager::Instance().PlaySound(Sound::CleaningBubbleBlow);
  Tween::Delay(this, kSoundInterval, [this] { _isSoundPlaying = false; }).SetUnscaled();
}

void Collider_ToolCleaningBrush::CheckForComplate() {
  Log::Info("Cleaning: Cleaned bubble {}", _cleanedBubbleCount);
  // The bar moves on even counts only, so it goes up two bubbles at a time.
  if (_cleanedBubbleCount % 2 == 0) {
    ToolProgress::Fill(static_cast<float>(_cleanedBubbleCount) / kBubblesForFullBar,
                       _cleanedBubbleCount > kBubblesForFullBar);
  }
  if (_cleanedBubbleCount < kBubblesForOkay || _isComplated) return;
  // Reaching `kBubblesForFullBar` is not enough; it takes one bubble more.
  _isComplated = _cleanedBubbleCount > kBubblesForFullBar;
  // The button should be on exactly while the step is okay but not complete, and is touched only
  // when it differs. Off at the okay count, it goes on; later bubbles change nothing; completion
  // turns it off.
  if (toolCleaningBrush->IsOkayButtonActivated() == _isComplated)
    toolCleaningBrush->SetIsOkayButtonActivated(!_isComplated);
  // Sent once per eyelash, because the early return above stops later bubbles until Prepare clears
  // the flag.
  if (_isComplated) Completed.Emit();
}
