#include "platform/app/application.h"

#include "platform/base/clock.h"
#include "platform/data/asset.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"

namespace {

void UpdateTweens(Tweens::UpdateType type) { Tweens::Update(type, Clock::Delta(), Clock::UnscaledDelta()); }

}  // namespace

Application::Application() {}

Application::~Application() {
  RunGuarded(nullptr, [] { Quitting.Emit(); });
  Lifecycle::DestroyEverything();
  Tweens::KillAll();
  Assets::ReleaseUnused();
}

void Application::Step(float seconds) {
  Clock::Advance(seconds);
  while (Clock::NextFixedStep()) {
    Lifecycle::FixedUpdate();
    Tweens::Update(Tweens::UpdateType::Fixed, Clock::fixedStep, Clock::fixedStep);
  }
  Lifecycle::Update();
  UpdateTweens(Tweens::UpdateType::Normal);
  Routines::ResumeDue();
  Lifecycle::LateUpdate();
  UpdateTweens(Tweens::UpdateType::Late);
  Routines::ResumeAtEndOfFrame();
  Lifecycle::EndFrame();
}
