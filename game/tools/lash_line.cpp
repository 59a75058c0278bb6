/*
 * Tells whether a tool has passed a place on the eye, and shifts a tool's part to follow the line
 * of the lash bones.
 */
#include "game/tools/lash_line.h"

#include "game/common/steps.h"
#include "game/eyelashes/eyelash.h"

bool HasPassed(const Transform& tip, const Transform& place) {
  return (tip.Position().x - place.Position().x) * Outward(VelmoraTargetEyeHelper::TargetEyeSide) > 0;
}

void LashLineFollower::Prepare(Eyelash& eyelash) { eyelash_ = eyelash; }

void LashLineFollower::OnLateUpdate() {
  if (!eyelash_) return;
  const std::vector<Ref<SceneObject>>& bones = eyelash_->Bones;
  Vec3 offset(0);
  for (size_t i = 1; i < bones.size(); ++i) {
    const Vec3 from = bones[i - 1]->Position(), to = bones[i]->Position();
    // A segment from x 0 to x 2 adds half its rise at x 1.
    offset += (to - from) * InverseLerp(from.x, to.x, Owner().Position().x);
  }
  Owner().SetLocalPosition({0, offset.y, offset.z});
}
