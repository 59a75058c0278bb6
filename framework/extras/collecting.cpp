/*
 * Flies items to a collector that touches them. The trigger checks for a collectable and its tags,
 * Collect claims the item and starts the Pull routine, and Pull moves it each frame until it is
 * near enough for OnCollected.
 */
#include "framework/extras/collecting.h"

#include "framework/core/tags.h"
#include "framework/extras/motion.h"
#include "platform/base/clock.h"

namespace {
using Collectable = KZ_BH_Collecting_Collectable;
}

void Collectable::Describe(Fields& fields) {
  fields.Add("nearDistance", nearDistance);
  fields.Add("CanBeCollected", CanBeCollected);
}

void Collectable::Collect(SceneObject& collector, float speed) {
  // Clears the flag while testing it, so a second collector can't change the target or speed of an
  // item in flight.
  if (!std::exchange(CanBeCollected, false)) return;
  target = collector;
  Speed = speed;
  OnCollectStarted();
  pull_ = StartRoutine(Pull());
}

Routine Collectable::Pull() {
  while (true) {
    if (target && target->IsActiveInHierarchy()) {
      const Vec3 way = target->Position() - Owner().Position();
      if (glm::length(way) < nearDistance) break;
      OnCollectUpdate(Normalized(way));
    }
    // Stands outside the `if`, so the loop also yields a frame while the target is off.
    co_await Wait::Frame();
  }
  OnCollected();
}

void Collectable::OnCollectUpdate(Vec3 direction) {
  // A fast item would otherwise leap to and fro over its collector.
  const float left = glm::distance(target->Position(), Owner().Position());
  // At speed 10 and a 0.1 second frame the step is 1, but with 0.4 left it is 0.4.
  MoveBy(Owner(), direction * std::min(Speed * Clock::Delta(), left));
}

void KZ_BH_Collecting_Collector::Describe(Fields& fields) {
  fields.Add("targetTags", targetTags);
  fields.Add("collectSpeed", collectSpeed);
  fields.Add("tip", tip);
}

void KZ_BH_Collecting_Collector::OnTriggerEnter(Collider& other) {
  auto* collectable = other.Owner().GetComponent<Collectable>();
  if (collectable && KZ_Utility_ComponentUtilities::CompareTags(other, targetTags)) Collect(*collectable);
}
