/*
 * Bends a lash's blend shapes under force and lets them go again. `SetUp` places trigger capsules
 * along the lash's bones, one for each blend shape. `ApplyForce` moves a trigger's target between
 * 0 and 1, and `OnUpdate` brings the current value after it and writes the shape's weight.
 */
#include "game/eyelashes/bends.h"

#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/lash_rider.h"
#include "platform/physics/collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

namespace {

using Trigger = PaintingEyelashBlendShapeTrigger;

constexpr float kSettled = 0.001f;
constexpr float kLetGoSeconds = 0.5f;

}  // namespace

void Trigger::Describe(Fields& fields) {
  fields.Require("skinnedMeshRenderer", skinnedMeshRenderer);
  fields.Require("blendShapeIndex", blendShapeIndex);
  fields.Add("startValue", startValue);
  fields.Add("endValue", endValue);
  fields.Add("speedCalculator", speedCalculator);
  fields.Add("refreshSpeed", refreshSpeed);
}

void Trigger::ApplyForce(float force) {
  _canRefresh = false;
  // Force is the change per second: a force of 2 held for 0.1 seconds adds 0.2. Clamping keeps
  // long strokes from storing up more than a full bend.
  speedCalculator.targetValue = Clamp01(speedCalculator.targetValue + Clock::Delta() * force);
}

void Trigger::SetProgress(float progress) {
  // Maps progress onto the weights: from 0 to 100, a progress of 0.25 sets 25.
  if (skinnedMeshRenderer)
    skinnedMeshRenderer->SetBlendShapeWeight(blendShapeIndex, Lerp(startValue, endValue, progress));
}

void Trigger::OnUpdate() {
  if (_canRefresh) ApplyForce(-refreshSpeed);
  // A trigger at rest writes no weight.
  if (speedCalculator.IsOnTarget(kSettled)) return;
  speedCalculator.Update();
  SetProgress(speedCalculator.CurrentValue());
}

void Trigger::OnDisable() {
  // Left as they are, the dents of the last strokes would stay for good, and on one eye only.
  TweenFloat(this, speedCalculator.CurrentValue(), 0, kLetGoSeconds, [this](float progress) { SetProgress(progress); });
  // Must follow the tween's start, which reads the current value; reset earlier, the lash would
  // snap back instead of easing.
  speedCalculator.Init(0);
}

void PainterEyelashBlendShapeSetUp::Describe(Fields& fields) {
  fields.Add("blendShapeCount", blendShapeCount);
  fields.Add("blendShapeStartIndex", blendShapeStartIndex);
  fields.Add("firstBlendShape", firstBlendShape);
  fields.Add("capsuleRadius", capsuleRadius);
  fields.Add("capsuleHeight", capsuleHeight);
}

void PainterEyelashBlendShapeSetUp::SetUp() {
  const Ref<Eyelash> eyelash = Owner().GetComponentInParent<Eyelash>();
  const int boneCount = std::ssize(eyelash->Bones);
  // A named shape takes precedence over the index that was set.
  if (firstBlendShape) blendShapeStartIndex = firstBlendShape->In(eyelash->SkinnedMeshRenderer());
  for (int i = 0; i < blendShapeCount; ++i) {
    SceneObject& object = SceneObject::Create("Trigger_" + std::to_string(i), &Owner());
    // Spreads the triggers evenly: 5 shapes on 12 bones sit on bones 0, 2, 5, 7 and 10. The cast
    // avoids integer division, which would put them all on bone 0.
    const int bone = RoundToInt(static_cast<float>(i) / blendShapeCount * boneCount);
    // With more shapes than bones, rounding can pass the end: the last of 10 shapes on 3 bones
    // gives 3, capped to 2.
    object.AddComponent<LashRider>().bone = std::min(bone, boneCount - 1);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.radius = capsuleRadius;
    capsule.height = capsuleHeight;
    capsule.axis = CapsuleCollider::Axis::Z;
    capsule.isTrigger = true;
    object.AddComponent<Trigger>([&](Trigger& trigger) {
      trigger.skinnedMeshRenderer = eyelash->eyelashRenderer;
      // The shapes must follow one another in the mesh, since trigger `i` takes the one `i` places
      // after the start.
      trigger.blendShapeIndex = blendShapeStartIndex + i;
    });
  }
}
