/*
 * Switches effects by three routes: emission follows a physics query repeated on each update,
 * confetti starts on request, and shakes run in a routine, one after another.
 */
#include "framework/extras/effects.h"

#include "framework/core/tags.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/tween/motions.h"

void KZ_Effects_ParticleFilterer::Describe(Fields& fields) {
  fields.Add("layerMask", layerMask);
  fields.Add("tagValuesToCheck", tagValuesToCheck);
  fields.Add("radius", radius);
  fields.Add("checkTransform", checkTransform);
}

void KZ_Effects_ParticleFilterer::OnUpdate() {
  const Vec3 center = (checkTransform ? *checkTransform : Owner()).Position();
  // Written on each update, so a value that other code sets here lasts only until the next one.
  Owner().RequireComponent<ParticleSystem>().emissionEnabled =
      std::ranges::any_of(Physics::OverlapSphere(center, radius, layerMask), [this](const Collider* collider) {
        return KZ_Utility_ComponentUtilities::CompareTags(*collider, tagValuesToCheck);
      });
}

void KZ_Effects_WinConfettiPlayer::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("particles", particles);
}

void KZ_Effects_WinConfettiPlayer::Play() const {
  for (const Ref<ParticleSystem>& system : particles) system->Play();
}

void KZ_Extras_ObjectVibrator::Describe(Fields& fields) {
  fields.Add("strength", strength);
  fields.Add("frequency", frequency);
}

Routine KZ_Extras_ObjectVibrator::Vibrate() {
  // Read again before each shake, which also keeps zero out of the divisions. Once it is zero or
  // less the routine ends, and only `OnEnable` starts another.
  while (frequency > 0) {
    // A frequency of 4 gives shakes of 0.25 seconds, each followed by the next without a gap.
    _tweener = TweenShakePosition(Owner(), Vec3(strength), 1 / frequency);
    co_await Wait::Seconds(1 / frequency);
    // The next shake starts from where this one ends, so one cut short would let the object drift away.
    _tweener.Complete();
  }
}
