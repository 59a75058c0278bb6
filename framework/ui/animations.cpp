/*
 * Plays the show and hide animations of interface parts, and works out how long a group of them
 * takes. The base class first sets a part's start values, then waits out a tagged delay, whose
 * callback flips `IsShowing` and has the subclass launch a tween with the same tag. Killing that
 * tag therefore stops the waiting and the moving alike. Shown values have to be captured through
 * `Prepare` before the first play, because playing overwrites them.
 */
#include "framework/ui/animations.h"

#include "platform/base/log.h"
#include "platform/tween/motions.h"
#include "platform/ui/painter.h"
#include "platform/ui/rect_transform.h"

void KZ_UIComponents_AnimationBase::Describe(Fields& fields) {
  fields.Add("makeAuto", makeAuto);
  fields.Add("duration", duration);
  fields.Add("ease", ease);
  fields.Add("activationDelay", activationDelay);
  fields.Add("deactivationDelay", deactivationDelay);
}

void KZ_UIComponents_AnimationBase::Prepare() {
  if (!std::exchange(prepared_, true)) CaptureShownValue();
}

void KZ_UIComponents_AnimationBase::OnEnable() {
  UIListener::OnEnable();
  if (makeAuto) PlayActivateAnim();
}

void KZ_UIComponents_AnimationBase::PlayActivateAnim() {
  SetActivateValues();
  // With no tween on its way to bring it back, a part that still counted as showing would stay hidden for good.
  if (!tween_.IsActive()) IsShowing = false;
  const auto start = [this] {
    // The flag is tested when the delay ends, not when it starts, so of two starts that wait
    // together only the first launches a tween.
    if (!std::exchange(IsShowing, true)) StartActivateAnimation(ShowAnimID());
  };
  Tween::Delay(this, activationDelay, {this, start}).SetId(ShowAnimID()).SetUnscaled();
}

void KZ_UIComponents_AnimationBase::PlayDeactivateAnim() {
  SetDeactivateValues();
  const auto start = [this] {
    // A part that does not count as showing launches nothing, for example when its show was killed
    // while still in its delay.
    if (std::exchange(IsShowing, false)) StartDeactivateAnimation(HideAnimID());
  };
  Tween::Delay(this, deactivationDelay, {this, start}).SetId(HideAnimID()).SetUnscaled();
}

void KZ_UIComponents_Animation_MoveAtOpenAnim::Describe(Fields& fields) {
  KZ_UIComponents_AnimationBase::Describe(fields);
  fields.Add("startPosition", startPosition);
}

void KZ_UIComponents_Animation_MoveAtOpenAnim::CaptureShownValue() {
  endPosition = Vec3(GetRectTransform().AnchoredPosition(), 0);
}

void KZ_UIComponents_Animation_MoveAtOpenAnim::ActivateImmediate() {
  GetRectTransform().SetAnchoredPosition(endPosition);
}

void KZ_UIComponents_Animation_MoveAtOpenAnim::DeactivateImmediate() {
  GetRectTransform().SetAnchoredPosition(startPosition);
}

void KZ_UIComponents_Animation_MoveAtOpenAnim::MoveTo(Vec2 position, const std::string& id) {
  Launch(TweenAnchoredPosition(GetRectTransform(), position, duration).SetEase(ease), id);
}

void KZ_UIComponents_Animation_ScaleAnim::CaptureShownValue() { endScale = GetRectTransform().size; }

void KZ_UIComponents_Animation_ScaleAnim::SetActivateValues() { GetRectTransform().size = Vec2(0); }

void KZ_UIComponents_Animation_ScaleAnim::ResizeTo(Vec2 size, const std::string& id) {
  // The tween sets out from the size of this moment, so a hide that cuts a show short need not
  // begin at full size.
  Launch(TweenTo(&GetRectTransform(), GetRectTransform().size, size, duration).SetEase(ease), id);
}

void KZ_UIComponents_Animation_TransformScale::StartActivateAnimation(const std::string& id) {
  Launch(TweenScale(Owner(), endScale, duration), id);
}

void KZ_UIComponents_Animation_TransformScale::StartDeactivateAnimation(const std::string& id) {
  Launch(TweenScale(Owner(), Vec3(0), duration), id);
}

void KZ_UISystem_AnimatableData::Describe(Fields& fields) {
  fields.Add("delay", delay);
  fields.Add("animatable", animatable);
}

void KZ_UISystem_AnimatableData::OnAnimatableChangedFromEditor() {
  if (!animatable || animatable->GetComponent<IUIAnimatable>()) return;
  // Logged before the reference is cleared, since the message reads the object's name.
  Log::Error("The component of {} doesnt have the component {}", animatable->name, TypeName<IUIAnimatable>());
  animatable = nullptr;
}

float UIAnimationProcessor::Play(bool show) {
  // Asking for the state it is in already returns 0 and leaves the entries alone. `isShowing`
  // starts false, so a first `Hide` does nothing.
  if (std::exchange(isShowing, show) == show) return 0;
  float seconds = 0;
  for (const KZ_UISystem_AnimatableData& entry : animatableData) {
    // The entries start together, so the longest counts and not the sum: 0.2 + 0.5 beside 0 + 0.6
    // reports 0.7 seconds.
    seconds = std::max(seconds, entry.delay + (show ? entry.UIAnimatable().Show() : entry.UIAnimatable().Hide()));
  }
  return seconds;
}

void UIMask::Paint(CanvasPainter& painter) const {
  painter.InvertMask();
  Image::Paint(painter);
}
