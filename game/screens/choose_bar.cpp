#include "game/screens/choose_bar.h"

#include "framework/services/vibration.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr int kUpAxis = 1;
constexpr float kRiseSeconds = 1;

}  // namespace

float UiChooseBarBase::Show() {
  ChooseBarHelper::isChooseBarEnable = true;
  return KZ_UISystem_UIElement::Show();
}

float UiChooseBarBase::Hide() {
  ChooseBarHelper::isChooseBarEnable = false;
  return KZ_UISystem_UIElement::Hide();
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
