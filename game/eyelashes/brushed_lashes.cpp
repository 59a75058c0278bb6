/*
 * Turns the progress of a brush stroke into blend shape weights: a held group uncurls and
 * stretches, and pulls the lid along. Prepare records the starting curl and BlendTheShape then
 * follows the stroke from call to call. The stroke ends either in Finish, which counts the group,
 * or in CheckForComplate, which springs it back to the recorded curl.
 */
#include "game/eyelashes/brushed_lashes.h"

#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "game/eyelashes/eyelash.h"
#include "game/tools/lash_brush.h"
#include "game/tools/mover.h"
#include "platform/base/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

namespace {

using Group = KZ_Objects_Eyelash_BrushedEyelash;

constexpr int kPulledLidShape = 20;
constexpr float kAsGoodAsStraight = 2;
constexpr float kFullStretch = 95;
constexpr float kSpringSeconds = 0.05f;

void PullLid(float weight) {
  Tool_EyelashBrush::girlFaceSkinnedMeshRenderer().SetBlendShapeWeight(kPulledLidShape, weight);
}

}  // namespace

SkinnedMeshRenderer& BrushedEyelashColliderHolder::brushedEyelashHolder() const {
  return Ref(Owner().GetComponentInParent<Eyelash>())->SkinnedMeshRenderer();
}

ToolObjectAttachment& Group::ObjectAttachment() const { return Owner().RequireComponent<ToolObjectAttachment>(); }

SkinnedMeshRenderer& Group::Lashes() const {
  return Ref(Owner().GetComponentInParent<BrushedEyelashColliderHolder>())->brushedEyelashHolder();
}

void Group::Prepare() {
  _isBlended = false;
  // The first shape stands for the whole group, so `_index` must not be empty, or `at` throws.
  curlyValue = untouchedCurl_ = Lashes().BlendShapeWeight(_index.at(0));
  Owner().RequireComponent<Collider>().SetEnabled(true);
}

void Group::SetCurl(float weight) {
  curlyValue = weight;
  for (const int shape : _index) Lashes().SetBlendShapeWeight(shape, weight);
}

void Group::SetStretch(float weight, int shapeOffset) {
  strechValue = weight;
  for (const int shape : _index) Lashes().SetBlendShapeWeight(shape + shapeOffset, weight);
}

void Group::BlendTheShape(Collider_Tool_Eyebrow& brush) {
  if (_isBlended) return;
  const float progress = ObjectAttachment().progressValue;
  // Once the curl is 0 this branch is skipped, so moving back does not tangle the group again. At
  // progress 0.6 the curl is 40 and the lid gets 50 - 20 = 30.
  if (curlyValue > kAsGoodAsStraight) {
    const float curl = Lerp(100, 0, progress);
    SetCurl(curl < kAsGoodAsStraight ? 0 : curl);
    PullLid(50 - curlyValue / 2);
  }
  // Tests the stretch left by the previous call: progress 0.96 sets 96 here, and the next call
  // finishes.
  strechValue >= kFullStretch ? Finish(brush) : SetStretch(Lerp(0, 100, progress), brush.curlyBlendshapeCount);
}

void Group::Finish(Collider_Tool_Eyebrow& brush) {
  Vibration::Instance().Soft();
  Log::Info("Vib soft");
  // From here BlendTheShape and CheckForComplate return at once, so the group is neither counted
  // twice nor curled again.
  _isBlended = true;
  SetCurl(0);
  Relax(brush);
  Owner().RequireComponent<Collider>().SetEnabled(false);
  KZ_Audio_Manager::Instance().PlaySound(Sound::MascaraOrBrush);
  for (const int shape : _index) brush.toolEyelashBrush->FindSmallestUnbrushedEyelash(shape);
  ++brush.brushedEyelashCount;
  ++Collider_Tool_Eyebrow::totalbrushedBlendShape;
  brush.CheckIfPlayHeartParticle();
  brush.CheckIfBrushingStateComplated();
}

void Group::CheckForComplate(const Collider_Tool_Eyebrow& brush) {
  if (_isBlended) return;
  Relax(brush);
  TweenFloat(this, curlyValue, untouchedCurl_, kSpringSeconds, [this](float weight) { SetCurl(weight); });
}

void Group::Relax(const Collider_Tool_Eyebrow& brush) {
  PullLid(0);
  // Going through SetStretch brings `strechValue` down with the mesh, so that a new stroke does
  // not start at the finishing threshold.
  TweenFloat(this, strechValue, 0, kSpringSeconds,
             [this, offset = brush.curlyBlendshapeCount](float weight) { SetStretch(weight, offset); });
}
