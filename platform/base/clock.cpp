/*
 * Advances time by frames and pays it out in fixed steps: at normal speed, a frame of 0.05 seconds
 * yields two steps of 0.02 and carries 0.01 over.
 */
#include "platform/base/clock.h"

#include <algorithm>

void Clock::Advance(float seconds) {
  ++frame_;
  unscaledDelta_ = std::min(seconds, maxStep);
  delta_ = unscaledDelta_ * timeScale;
  unscaledNow_ += unscaledDelta_;
  now_ += delta_;
  owedToFixedSteps_ += delta_;
}

bool Clock::NextFixedStep() {
  // A step of 0 would be owed for ever, so it yields none.
  inFixedStep_ = fixedStep > 0 && owedToFixedSteps_ >= fixedStep;
  if (inFixedStep_) owedToFixedSteps_ -= fixedStep;
  return inFixedStep_;
}
