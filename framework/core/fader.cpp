#include "framework/core/fader.h"

#include "framework/core/delays.h"

void Fader::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("fadeInDuration", fadeInDuration);
  fields.Add("fadeOutDuration", fadeOutDuration);
}

void Fader::DoFade(Action action) {
  ++fadeCounter;
  DelayUtility::DelayedCall(this, fadeInDuration, std::move(action));
}
