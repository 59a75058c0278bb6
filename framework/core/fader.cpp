#include "framework/core/fader.h"

#include "framework/core/delays.h"
#include "platform/animation/animator.h"

namespace {

constexpr int kUnseenFades = 3;

}  // namespace

void Fader::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("fadeInDuration", fadeInDuration);
  fields.Add("fadeOutDuration", fadeOutDuration);
}

void Fader::DoFade(Action action) {
  ++fadeCounter;
  DelayUtility::DelayedCall(this, fadeInDuration, action);
  auto* animator = Owner().GetComponent<Animator>();
  if (!animator || fadeCounter <= kUnseenFades) return;
  // A caller without an action is not waiting: it changes the view in this very frame.
  animator->SetBool("AtOnce", !action);
  animator->SetTrigger("Fade");
}
