/*
 * Takes worn-out lashes off the lid. The holder, when enabled, gathers the lashes below it and
 * hands each one the holder and the face, which the lash methods use without a test. A pulled lash
 * stops riding the lid, then either hangs on the tweezers' tip or falls and is hidden. The body's
 * isKinematic flag doubles as the state: true on the lid or the tip, false in the fall.
 */
#include "game/eyelashes/old_lashes.h"

#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/lash_rider.h"
#include "game/treatment/treatment.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/motions.h"

namespace {

using OldLash = KZ_Objects_Eyelash_RemoveableEyelash;

constexpr int kLastTug = 16;
constexpr int kFirstPromptTug = 9;
constexpr float kTugSeconds = 0.25f;
constexpr float kTugDelay = 0.05f;

// At full gravity a lash would be out of the close-up within three frames. It is flicked clear of the cheek, and
// drifts.
constexpr Vec3 kFlick{0, 0.03f, -0.07f};
constexpr Vec3 kSinking{0, -0.3f, 0.04f};
constexpr float kScatter = 0.02f;
constexpr float kSpin = 260;
constexpr float kFallSeconds = 1.2f;

}  // namespace

void OldLash::Describe(Fields& fields) {
  fields.Require("_index", _index);
  fields.Add("isFirstLeftEyelash", isFirstLeftEyelash);
}

Rigidbody& OldLash::eyelashRigidbody() const { return Owner().RequireComponent<Rigidbody>(); }

void OldLash::SetBlendShapeWeightLerp(int index, float from, float to) const {
  SkinnedMeshRenderer& face = *girlFaceSkinnedMeshRenderer;
  // An index of 20 plays shape 16 at once, while index 4 plays shape 4 after 0.05 seconds, because
  // it lies below 9.
  const int shape = std::min(index, kLastTug);
  TweenFloat(&face, from, to, kTugSeconds, [&face, shape](float weight) {
    face.SetBlendShapeWeight(shape, weight);
  }).SetDelay(shape < kFirstPromptTug ? kTugDelay : 0);
}

void OldLash::SetEyelashFree(SceneObject& tweezer) {
  Rigidbody& body = eyelashRigidbody();
  if (!body.isKinematic) return;
  if (isFirstLeftEyelash) return SetEyelashPositionToTweezerTip(tweezer);
  LeaveTheLid();
  body.isKinematic = false;
  // By kSinking alone, the upward 0.03 of the flick is used up in 0.1 seconds, and from then on
  // the lash sinks.
  body.velocity = kFlick + kRight * Random::Range(-kScatter, kScatter);
  body.angularVelocity = kForward * Random::Range(-kSpin, kSpin);
  Tween::Delay(this, kFallSeconds, [this] { Owner().SetActive(false); });
}

void OldLash::SetAllEyelashesFree(SceneObject& tweezer) const {
  for (const Ref<OldLash>& lash : removeableEyelashHolder->RemoveableEyelashes) {
    // Pulling lash 5 frees 6 and up. The mark set below matters most for the lash that stays on
    // the tip: it remains kinematic, so SetEyelashFree would not turn it away a second time.
    if (lash->_index <= _index || lash->isTweezerEntered) continue;
    lash->SetEyelashFree(tweezer);
    lash->isTweezerEntered = true;
  }
}

void OldLash::SetEyelashPositionToTweezerTip(SceneObject& tweezer) {
  LeaveTheLid();
  eyelashRigidbody().isKinematic = true;
  Owner().SetParent(&tweezer);
  Owner().SetLocalPosition(Vec3(0));
}

void OldLash::LeaveTheLid() const { Owner().RequireComponent<LashRider>().SetEnabled(false); }

void OldLash::OnFixedUpdate() {
  if (!eyelashRigidbody().isKinematic) eyelashRigidbody().AddAcceleration(kSinking);
}

void RemoveableEyelashHolder::OnEnable() {
  faceWithBlendshapes = Treatment().velmoraCharacter->faceWithBlendShapes;
  const std::vector<OldLash*> lashes = Owner().GetComponentsInChildren<OldLash>(Inactive::Include);
  // Assigning replaces the old list, so enabling the holder again does not double it.
  RemoveableEyelashes.assign(lashes.begin(), lashes.end());
  for (OldLash* lash : lashes) {
    lash->removeableEyelashHolder = this;
    lash->girlFaceSkinnedMeshRenderer = faceWithBlendshapes->SkinnedMeshRenderer();
  }
}
