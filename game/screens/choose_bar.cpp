#include "game/screens/choose_bar.h"

#include "framework/events/events.h"
#include "framework/services/vibration.h"
#include "framework/ui/guide_ui.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr int kUpAxis = 1;
constexpr float kRiseSeconds = 1;
/// The hand comes once the bar has risen and its options can be pressed.
constexpr float kPointingDelay = kRiseSeconds + 0.2f;
constexpr float kRepointingSeconds = 4;

/// None while the player cannot see and press the option.
std::optional<Vec2> HandPlace(const ChooseBarButtonBase& option) {
  const std::optional<Vec2> pressPoint = UiPointer::PressPoint(option.Owner());
  return pressPoint ? std::optional(option.PointingPlace(*pressPoint)) : std::nullopt;
}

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

bool UiChooseBarBase::IsSuggested(const ChooseBarButtonBase& button) const {
  const auto* look = dynamic_cast<const IUpgradeGetType*>(&button);
  return suggestedLook && look && look->GetUpgradeTypeEnum() == suggestedLook;
}

const ChooseBarButtonBase* UiChooseBarBase::OptionToPointAt() const {
  const ChooseBarButtonBase* first = nullptr;
  for (int position = 0; const ChooseBarButtonBase* button = ButtonAt(position); ++position) {
    if (!button->IsUnlocked()) continue;
    if (IsSuggested(*button)) {
      // What she asks for may lie beyond the end of the row that shows.
      if (auto* row = button->Owner().GetComponentInParent<ScrollRow>(); row && !UiPointer::PressPoint(button->Owner()))
        row->CenterOn(button->Owner());
      return button;
    }
    if (!first && UiPointer::PressPoint(button->Owner())) first = button;
  }
  return first;
}

void UiChooseBarBase::PointAtChoice() {
  if (!showing || !awaitingPick_) return;
  // A hand that went with a touch beside the bar comes back a while later.
  Tween::Delay(this, kRepointingSeconds, {this, &UiChooseBarBase::PointAtChoice}).SetId(PointingID());
  if (KZ_Guide_GuideWithTypeUI::IsNull() || KZ_Guide_GuideWithTypeUI::Instance().guideOn) return;
  const ChooseBarButtonBase* option = OptionToPointAt();
  const std::optional<Vec2> place = option ? HandPlace(*option) : std::nullopt;
  if (!place) return;
  KZ_Events_SetGuideEvent::Send(TypeOfGuide::DotsHandTap, *place, 1, false);
  pointing_ = true;
  pointedAt_ = &option->Owner();
}

void UiChooseBarBase::OnLateUpdate() {
  if (!pointing_) return;
  KZ_Guide_GuideWithTypeUI* guide =
      KZ_Guide_GuideWithTypeUI::IsNull() ? nullptr : &KZ_Guide_GuideWithTypeUI::Instance();
  // A touch beside the bar took the hand away, and the next hint to show may be another's.
  const bool shows = guide && guide->guideOn;
  const auto* option = pointedAt_ ? pointedAt_->GetComponent<ChooseBarButtonBase>() : nullptr;
  const std::optional<Vec2> place = shows && option ? HandPlace(*option) : std::nullopt;
  if (place) return guide->dotAnimatorHolder->SetPosition(Vec3(*place, 0));
  // Or the card was scrolled out of sight: the next pointing brings it back, and the hand with it.
  if (shows) guide->Reset();
  pointing_ = false;
  pointedAt_ = nullptr;
}

void UiChooseBarBase::StopPointing() {
  awaitingPick_ = false;
  pointedAt_ = nullptr;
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
