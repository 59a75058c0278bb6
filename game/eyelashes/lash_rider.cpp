/*
 * Finds the eye once at the start, then copies the chosen bone's position and rotation in each
 * late update.
 */
#include "game/eyelashes/lash_rider.h"

#include "game/eyelashes/eyelash.h"

void LashRider::OnStart() { eyelash_ = Owner().GetComponentInParent<Eyelash>(); }

void LashRider::OnLateUpdate() {
  const SceneObject& place = *eyelash_->Bones.at(bone);
  Owner().SetPosition(place.Position());
  Owner().SetRotation(place.Rotation());
}
