/*
 * Turns a tool's callbacks into side effects: objects switched, a part slid, bristles bent, and
 * particles, animation, sound and vibration started and stopped. Callbacks for preparing and
 * applying start an effect, and those for stopping undo it. Some components act within the
 * callback; the sliding part just notes a target there and moves in its own update. Stop callbacks
 * may come when nothing is running, so the handlers have to bear repeats.
 */
#include "game/tools/attachments.h"

#include "framework/core/delays.h"
#include "framework/services/vibration.h"
#include "game/levels/vip_levels.h"
#include "game/tools/mover.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"

void ObjectData::Describe(Fields& fields) {
  fields.Require("targetObject", targetObject);
  fields.Add("invert", invert);
  fields.Add("onStartedPreparing", onStartedPreparing);
  fields.Add("delay", delay);
  fields.Add("applyDelayOnStopped", applyDelayOnStopped);
}

void ToolObjectsEnablerOnApply::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Add("objects", objects);
}

// `invert` flips the state: working gives on for a plain entry and off for an inverted one, and
// stopping gives the reverse. The state is fixed when the call is made, not when the delay ends.
void ToolObjectsEnablerOnApply::Switch(const ObjectData& data, bool working, float delay) {
  SceneObject& object = *data.targetObject;
  KZ_Utility_FunctionDelayUtility::CallDelayed(
      {&object, [&object, on = working != data.invert] { object.SetActive(on); }}, delay);
}

void ToolObjectsEnablerOnApply::Start(bool preparing) {
  for (const ObjectData& data : objects) {
    // Each entry answers to just one of the two starts, so the second does not restart the delay
    // of an entry that the touch has already switched.
    if (data.onStartedPreparing == preparing) Switch(data, true, data.delay);
  }
}

// With the flag set, an apply time of 2 s and a delay of 0.5 s leave the object as it is for
// another 1.5 s. Other entries switch back with no delay.
void ToolObjectsEnablerOnApply::OnToolStoppedApply() {
  for (const ObjectData& data : objects)
    Switch(data, false, data.applyDelayOnStopped ? Tool->toolApplyTime - data.delay : 0);
}

// The touch ended before the applying began, so no rest of the apply time is waited for. Entries
// that had not started are merely put in their idle state again.
void ToolObjectsEnablerOnApply::OnToolStoppedPreparing() {
  for (const ObjectData& data : objects) Switch(data, false, 0);
}

void ToolLocalPositionSetterOnApplyRatio::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Add("startPosition", startPosition);
  fields.Add("positionOnApply", positionOnApply);
  fields.Add("speedCalculator", speedCalculator);
}

void ToolLocalPositionSetterOnApplyRatio::OnCreate() {
  ToolEventsListener::OnCreate();
  speedCalculator.Init(0);
  // OnUpdate does nothing while the value is on target, so the part has to be put at its start by
  // hand or it would stay where the scene has it.
  SetPosition(0);
}

void ToolLocalPositionSetterOnApplyRatio::OnUpdate() {
  // The tolerance is in ratio, not distance: on a slide of 0.1 units, 0.001 is 0.0001 units.
  if (speedCalculator.IsOnTarget(0.001f)) return;
  speedCalculator.Update();
  SetPosition(speedCalculator.CurrentValue());
}

// Opposite directions get opposite signs, and the clamp drops the negative one, so of left and
// right just one bends. With a velocity of (0.002, -0.001) and a gain of 5000, right gets 10, down
// gets 5 and the others 0. Depth plays no part.
void BendBristles(SkinnedMeshRenderer& bristles, Vec3 velocity, float gain, std::array<int, 4> shapes) {
  const std::array speeds = {velocity.x, -velocity.x, velocity.y, -velocity.y};
  for (size_t i = 0; i < shapes.size(); ++i)
    bristles.SetBlendShapeWeight(shapes[i], std::clamp(speeds[i] * gain, 0.0f, 100.0f));
}

void ToolMovementBlendShapeSetterByVelocity::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Require("toolMovementWithLimit", toolMovementWithLimit);
  fields.Add("blendShapePower", blendShapePower);
  fields.Add("blendShapeDelay", blendShapeDelay);
  fields.Add("rightIndex", rightIndex);
  fields.Add("leftIndex", leftIndex);
  fields.Add("upIndex", upIndex);
  fields.Add("downIndex", downIndex);
}

// Runs on every update, not just while applying, so bristles straighten as the speed falls to
// zero. The defaults multiply to a gain of 5000, which reaches the full weight of 100 at a speed
// of 0.02.
void ToolMovementBlendShapeSetterByVelocity::SetBlendShapes() {
  BendBristles(Owner().RequireComponent<SkinnedMeshRenderer>(), toolMovementWithLimit->Velocity(),
               blendShapePower * blendShapeDelay, {rightIndex, leftIndex, upIndex, downIndex});
}

void ToolParticle::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Require("regularLevelParticles", regularLevelParticles);
  fields.Require("vipLevelParticles", vipLevelParticles);
}

// Looked up anew on each call, so Play and Stop reach the same system only if the level kind stays
// the same between them.
ParticleSystem& ToolParticle::CurrentParticle() const {
  return *(VipLevelDataProvider::IsVipLevelPlaying ? vipLevelParticles : regularLevelParticles);
}

void ToolParticle::OnToolStartedPreparingApply() { CurrentParticle().Play(); }

void ToolParticle::OnToolStoppedPreparing() { CurrentParticle().Stop(); }

void ToolBoolAnimatorApplier::OnToolStartedApply() { Owner().RequireComponent<Animator>().SetBool("play", true); }

void ToolBoolAnimatorApplier::OnToolStoppedApply() { Owner().RequireComponent<Animator>().SetBool("play", false); }

void ToolVibrationHaptic::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Add("soundType", soundType);
  fields.Add("_hasSound", _hasSound);
  fields.Add("_hasHaptic", _hasHaptic);
  fields.Add("duration", duration);
  fields.Add("_requiredVelocityToPlaySound", _requiredVelocityToPlaySound);
}

bool ToolVibrationHaptic::IsToolMovingFastToPlaySound() const {
  // The comparison is strict and takes the speed over all three axes: a tool moving at exactly the
  // threshold counts as still.
  return glm::length(Tool->Owner().RequireComponent<IToolMover>().Velocity()) > _requiredVelocityToPlaySound;
}

// UpdateEffectStatus calls this again and again while the tool moves. The exchange lets the first
// call through and turns away the rest, so the loop is not restarted.
void ToolVibrationHaptic::StartEffect() {
  if (std::exchange(_isEffectsPlaying, true)) return;
  if (_hasHaptic) {
    Vibration::Instance().PlayCyclicVibration(duration);
    Log::Info("Start haptic {}", Tool->Owner().name);
  }
  if (_hasSound) KZ_Audio_Manager::Instance().PlaySoundLoop(soundType, true);
}

// Several callbacks can report the same stop. Only the first one after a start acts, so a
// vibration that this component did not start is left alone.
void ToolVibrationHaptic::StopEffects() {
  if (!std::exchange(_isEffectsPlaying, false)) return;
  if (_hasHaptic) {
    Vibration::Instance().StopCyclicVibration();
    Log::Info("End haptic on {}", Tool->Owner().name);
  }
  if (_hasSound) KZ_Audio_Manager::Instance().PlaySoundLoop(soundType, false);
}

void ToolVibrationHaptic::OnDisable() {
  ToolEventsListener::OnDisable();
  // The tool may still be moving when the component is disabled, with no stop callback sent; the
  // loop would then play on.
  StopEffects();
}
