/*
 * Plays the spray bottle's scene as one tween sequence when its event arrives. Subscribing shrinks
 * the bottle to nothing, so that it can pop up later. The sequence then grows it, turns on the
 * effects, sweeps the whole object sideways, drops the bubbles and shrinks the bottle again, in
 * 0.2 + 1 + 0.2 = 1.4 seconds. At the end it activates the remover tweezers, if there are any, and
 * hides itself.
 */
#include "game/eyelashes/spray_intro.h"

#include "framework/events/events.h"
#include "game/tools/remover.h"
#include "game/treatment/treatment.h"
#include "platform/tween/motions.h"

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kSweepSeconds = 1;
constexpr float kSweepEndX = 0.14f;

}  // namespace

void KZ_Objects_Spray::Describe(Fields& fields) {
  fields.Require("_sprayObject", _sprayObject);
  fields.Require("_splashEffect", _splashEffect);
  fields.Require("_bubbles", _bubbles);
}

void KZ_Objects_Spray::SubscribeEvents() {
  KZ_Events_Objects_Spray::Subscribe(this, &KZ_Objects_Spray::MoveAndSplash);
  _sprayObject->SetLocalScale(Vec3(0));
}

void KZ_Objects_Spray::UnsubscribeEvents() { KZ_Events_Objects_Spray::Unsubscribe(this); }

void KZ_Objects_Spray::MoveAndSplash() {
  Sequence(this)
      .Append(TweenScale(*_sprayObject, Vec3(1), kPopSeconds))
      .AppendCallback([this] {
        _splashEffect->SetActive(true);
        _bubbles->SetActive(true);
      })
      .Append(TweenLocalMoveAxis(Owner(), /*axis=*/0, kSweepEndX, kSweepSeconds))
      .AppendCallback([this] {
        // The bubbles must leave the parent before the object is switched off at the end, or they
        // would vanish with it.
        _bubbles->SetParent(nullptr);
        _splashEffect->SetActive(false);
      })
      .Append(TweenScale(*_sprayObject, Vec3(0), kPopSeconds))
      .OnComplete([this] {
        // Shown on its own, with no treatment running, it has no tweezers to hand over to.
        if (VelmoraGameStateManager::Instance && Treatment().ToolRemoverTweezer) {
          Treatment().ToolRemoverTweezer->ActiveTheTool();
        }
        Owner().SetActive(false);
      });
}
