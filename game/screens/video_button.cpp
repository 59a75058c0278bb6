/*
 * Keeps video buttons in step with whether a rewarded ad is ready, and wiggles their badge when
 * its card comes into view. The state is read afresh on enabling and at each ready signal, then
 * applied to the buttons and their graphics together. Greying relies on the colours recorded at
 * creation, which are also what brings the graphics back.
 */
#include "game/screens/video_button.h"

#include "framework/services/ads.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr Color kGrey{0.76f, 0.76f, 0.76f};
constexpr float kSecondsBetweenLooks = 1;

}  // namespace

void RvButtonAdsReady::Describe(Fields& fields) {
  fields.Add("rvButtons", rvButtons);
  fields.Add("mascableGraphics", mascableGraphics);
}

void RvButtonAdsReady::OnCreate() {
  for (const Ref<Image>& graphic : mascableGraphics) {
    // Recorded before any greying, or the grey itself would be kept as the colour to restore.
    if (graphic) _startingColors[graphic->InstanceId()] = graphic->color;
  }
}

void RvButtonAdsReady::OnEnable() {
  KZ_EventSystem_EventListener::OnEnable();
  UpdateButton();
}

void RvButtonAdsReady::SubscribeEvents() {
  // The signal's own value is ignored; UpdateButton asks the manager, so that every path uses the
  // same source.
  KZ_Ads_Manager::OnRewardedAdsReady.Connect(this, [this](bool) { UpdateButton(); });
}

void RvButtonAdsReady::UnsubscribeEvents() { KZ_Ads_Manager::OnRewardedAdsReady.Disconnect(this); }

void RvButtonAdsReady::UpdateButton() {
  if (const auto* button = Owner().GetComponent<IShowAdsButton>()) {
    Log::Info("Show Ads Button has been found");
    // A button that needs no video is enabled at once, and IsAdsReady keeps its earlier value.
    if (!button->CanBehaveRewardedAdsButton()) return EnableGraphicsAndButtons();
  }
  IsAdsReady = KZ_Ads_Manager::IsRewardedAdsReady;
  IsAdsReady ? EnableGraphicsAndButtons() : DisableGraphicsAndButtons();
}

void RvButtonAdsReady::SetUsable(bool usable) {
  for (const Ref<Button>& button : rvButtons) {
    // An opaque disabled tint keeps the closed button from turning see-through.
    button->disabledTint.a = 1;
    button->interactable = usable;
  }
  for (const Ref<Image>& graphic : mascableGraphics) {
    if (const auto start = _startingColors.find(graphic->InstanceId()); start != _startingColors.end()) {
      // Greying keeps the alpha: a start of (1, 0.5, 0, 0.4) becomes (0.76, 0.76, 0.76, 0.4).
      graphic->color = usable ? start->second : kGrey.WithAlpha(start->second.a);
    } else {
      Log::Warning("Dictionary doesnt have {} color", graphic->Owner().name);
    }
  }
}

void RvButtonAdsReady::SetUp() {
  const std::vector<Button*> buttons = Owner().GetComponentsInChildren<Button>(Inactive::Include);
  rvButtons.assign(buttons.begin(), buttons.end());
  mascableGraphics.clear();
  // Without a badge the list of graphics stays empty, and only the buttons respond.
  if (const auto* badge = Owner().GetComponentInChildren<LockByAdsRvButton>(Inactive::Include)) {
    const std::vector<Image*> images = badge->Owner().GetComponentsInChildren<Image>(Inactive::Include);
    mascableGraphics.assign(images.begin(), images.end());
  }
}

void LockByAdsRvButton::Describe(Fields& fields) {
  fields.Add("_animator", _animator);
  fields.Add("_parentRectTransform", _parentRectTransform);
}

void LockByAdsRvButton::OnStart() {
  if (!_animator) _animator = Owner().RequireComponent<Animator>();
  if (!_parentRectTransform) _parentRectTransform = Owner().RequireComponent<RectTransform>().Parent();
}

void LockByAdsRvButton::OnUpdate() {
  _timer += Clock::Delta();
  // Visibility is checked about once a second instead of every frame, so a quick pass across the
  // screen can go unnoticed.
  if (_timer <= kSecondsBetweenLooks) return;
  _timer = 0;
  const bool visible = RectTransformVisibility::IsVisibleOnScreen(*_parentRectTransform);
  // Only the change from hidden to visible triggers. Looks of no, yes, yes, no, yes wiggle at the
  // second and the fifth, and a card in view at the first look wiggles then.
  if (visible && !_isAnimPlayed) _animator->SetTrigger(WiggleTrigger);
  _isAnimPlayed = visible;
}

bool RectTransformVisibility::IsVisibleOnScreen(const RectTransform& rect) { return rect.IsFullyOnScreen(); }
