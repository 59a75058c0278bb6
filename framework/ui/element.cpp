/*
 * Shows and hides interface elements by driving the animated parts on and below their object.
 * `showing` guards the four operations, so a repeated call changes nothing. Showing activates the
 * object before its parts play, while hiding keeps it active until the longest part is done. Both
 * first kill the opposite animations, which share tags by object, so that a quick change of mind
 * does not leave two of them pulling at one value.
 */
#include "framework/ui/element.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/ui/animations.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace {

std::vector<KZ_UIComponents_AnimationBase*> PartsOf(const Component& element) {
  const auto parts = element.Owner().GetComponentsInChildren<KZ_UIComponents_AnimationBase>();
  // Must come before a caller plays or jumps: parts below an inactive object may not have noted
  // their shown value yet, and would otherwise take a hidden one for it.
  for (KZ_UIComponents_AnimationBase* part : parts) part->Prepare();
  return parts;
}

}  // namespace

RectTransform& UIListener::GetRectTransform() const { return Owner().RequireComponent<RectTransform>(); }

void KZ_UISystem_UIElement::SubscribeEvents() {
  KZ_Events_GetUIElement::Subscribe(this, &KZ_UISystem_UIElement::OnRequestUIElement);
}

void KZ_UISystem_UIElement::UnsubscribeEvents() {
  KZ_Events_GetUIElement::Unsubscribe(this, &KZ_UISystem_UIElement::OnRequestUIElement);
}

void KZ_UISystem_UIElement::OnRequestUIElement(const std::string& targetID, UIElementEventArgs& uiElementEventArgs) {
  // When several elements share the id, the one that answers last stays in the reply.
  if (GetID() == targetID) uiElementEventArgs.uiElement = this;
}

bool KZ_UISystem_UIElement::BeginShowing() {
  if (std::exchange(showing, true)) return false;
  // Cancels the switch-off that an earlier `Hide` left waiting; otherwise it would turn the object
  // off in the middle of the new show.
  Tweens::Kill(HideAnimID());
  Owner().SetActive(true);
  return true;
}

float KZ_UISystem_UIElement::Show() {
  if (!BeginShowing()) return 0;
  float seconds = 0;
  for (KZ_UIComponents_AnimationBase* part : PartsOf(*this)) {
    part->KillHideAnimations();
    part->PlayActivateAnim();
    seconds = std::max(seconds, part->duration + part->activationDelay);
  }
  return seconds;
}

float KZ_UISystem_UIElement::Hide() {
  if (!std::exchange(showing, false)) return 0;
  float seconds = 0;
  for (KZ_UIComponents_AnimationBase* part : PartsOf(*this)) {
    part->KillShowAnimations();
    part->PlayDeactivateAnim();
    // With parts of 0.5 + 0 and 0.5 + 0.2 seconds the object stays active for 0.7.
    seconds = std::max(seconds, part->duration + part->deactivationDelay);
  }
  Tween::Delay(this, seconds, {this, [this] { Owner().SetActive(false); }}).SetId(HideAnimID());
  return seconds;
}

void KZ_UISystem_UIElement::ShowImmediate() {
  if (!BeginShowing()) return;
  for (KZ_UIComponents_AnimationBase* part : PartsOf(*this)) {
    part->KillShowAnimations();
    part->KillHideAnimations();
    part->ActivateImmediate();
    // Set by hand because the jump bypasses `PlayActivateAnim`. Were it left false, the next
    // `Hide` would launch no tween for this part.
    part->IsShowing = true;
  }
}

void KZ_UISystem_UIElement::HideImmediate() {
  if (!std::exchange(showing, false)) return;
  for (KZ_UIComponents_AnimationBase* part : PartsOf(*this)) {
    part->KillShowAnimations();
    part->DeactivateImmediate();
    part->IsShowing = false;
  }
  Owner().SetActive(false);
}

void KZ_UIComponents_UIButton::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("_dontUseSound", _dontUseSound);
}

Button& KZ_UIComponents_UIButton::GetButton() const { return Owner().RequireComponent<Button>(); }

float KZ_UIComponents_UIButton::Show() {
  GetButton().interactable = true;
  return KZ_UISystem_UIElement::Show();
}

float KZ_UIComponents_UIButton::Hide() {
  GetButton().interactable = false;
  return KZ_UISystem_UIElement::Hide();
}

void KZ_UIComponents_UIButton::OnPointerClick(const PointerEvent&) {
  // `Hide` clears `interactable` at its start, so clicks during the hide animation end here.
  if (!GetButton().interactable) return;
  ButtonClicked.Emit(GetID());
  ButtonSound();
  OnClick();
}

void KZ_UIComponents_UIButton::ButtonSound() const {
  if (!_dontUseSound) KZ_Audio_Manager::Instance().PlaySound(Sound::GeneralButton);
}
