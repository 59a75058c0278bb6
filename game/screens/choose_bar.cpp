#include "game/screens/choose_bar.h"

#include "framework/events/events.h"
#include "framework/services/vibration.h"
#include "framework/ui/guide_ui.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr int kUpAxis = 1;
constexpr float kRiseSeconds = 1;
/// The hand comes once the bar has risen and its options can be pressed.
constexpr float kPointingDelay = kRiseSeconds + 0.2f;
constexpr float kRepointingSeconds = 4;

}  // namespace

void UiChooseBarBase::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("pointsAtChoice", pointsAtChoice);
}

float UiChooseBarBase::Show() {
  ChooseBarHelper::isChooseBarEnable = true;
  if (pointsAtChoice && !std::exchange(awaitingPick_, true)) {
    Tween::Delay(this, kPointingDelay, {this, &UiChooseBarBase::PointAtChoice}).SetId(PointingID());
  }
  return KZ_UISystem_UIElement::Show();
}

float UiChooseBarBase::Hide() {
  ChooseBarHelper::isChooseBarEnable = false;
  StopPointing();
  return KZ_UISystem_UIElement::Hide();
}

void UiChooseBarBase::PointAtChoice() {
  if (!showing || !awaitingPick_) return;
  // A hand that went with a touch beside the bar comes back a while later.
  Tween::Delay(this, kRepointingSeconds, {this, &UiChooseBarBase::PointAtChoice}).SetId(PointingID());
  if (KZ_Guide_GuideWithTypeUI::IsNull() || KZ_Guide_GuideWithTypeUI::Instance().guideOn) return;
  std::optional<Vec2> first;
  for (int position = 0; const ChooseBarButtonBase* button = ButtonAt(position); ++position) {
    const std::optional<Vec2> place = button->IsUnlocked() ? UiPointer::PressPoint(button->Owner()) : std::nullopt;
    if (!place) continue;
    if (!first || IsSuggested(*button)) first = place;
    if (IsSuggested(*button)) break;
  }
  if (!first) return;
  KZ_Events_SetGuideEvent::Send(TypeOfGuide::DotsHandTap, *first, 1, false);
  pointing_ = true;
}

void UiChooseBarBase::StopPointing() {
  awaitingPick_ = false;
  Tweens::Kill(PointingID());
  if (std::exchange(pointing_, false)) KZ_Guide_GuideWithTypeUI::Instance().Reset();
}

void UiChooseBarBase::SetLockOff(int position) {
  if (ChooseBarButtonBase* button = ButtonAt(position)) button->SetLock(false);
}

void UiChooseBarBase::SwitchOptionPosition(int first, int second) {
  if (ButtonAt(first) && ButtonAt(second)) ButtonAt(second)->Owner().SetSiblingIndex(0);
}

void UiChooseBarBase::FeelPick() { Vibration::Instance().Selection(); }

void BarAnimation::Describe(Fields& fields) {
  fields.Require("_rectTransform", _rectTransform);
  fields.Add("_eyelashButtons", _eyelashButtons);
}

void BarAnimation::OnEnable() {
  TweenLocalMoveAxis(_rectTransform->Owner(), kUpAxis, 0, kRiseSeconds)
      .OnComplete({this, &BarAnimation::EnableButtons});
}

void BarAnimation::EnableButtons() {
  for (const Ref<Button>& button : _eyelashButtons) button->interactable = true;
}
