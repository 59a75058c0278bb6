/*
 * Runs one option of a choose bar: its lock, its outline and what a click leads to. `PickOnClick`
 * stores the action, and `Choose` runs it at once, through an interstitial, or as the reward for a
 * video when the option is locked. Locking and unlocking use `lock` without a test, so the data or
 * `Init` must have supplied it by then.
 */
#include "game/screens/choose_button.h"

#include "framework/core/debug_log.h"
#include "framework/events/events.h"
#include "game/levels/days.h"
#include "game/levels/missions.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void ChooseBarButtonBase::Describe(Fields& fields) {
  KZ_UIComponents_UIButton::Describe(fields);
  fields.Add("unlockAtDay", unlockAtDay);
  fields.Add("onlyAdsCanUnlock", onlyAdsCanUnlock);
  fields.Add("showInterstitial", showInterstitial);
  fields.Add("lock", lock);
  fields.Add("lockByAdsObject", lockByAdsObject);
  fields.Add("animator", animator);
  fields.Add("itemImage", itemImage);
  fields.Add("picture", picture);
  fields.Add("pictureColor", pictureColor);
}

void ChooseBarButtonBase::Init(int number) {
  optionNumber = number;
  outline = Owner().GetComponentInChildren<Outline>();
  // Parts named in the data win; only the missing ones are looked up among the children.
  if (!animator) animator = Owner().GetComponent<Animator>();
  if (!lock) lock = Owner().Find("Lock");
  if (!lockByAdsObject) lockByAdsObject = Owner().Find("Badge");
  if (const SceneObject* found = Owner().Find("Icon"); found && itemImage.empty()) {
    itemImage.push_back(found->RequireComponent<Image>());
  }
  // Only the first image is changed. `at(0)` throws when neither the data nor an "Icon" child has
  // given one.
  if (picture) itemImage.at(0)->sprite = picture;
  if (pictureColor) itemImage.at(0)->color = *pictureColor;
}

void ChooseBarButtonBase::OnEnable() {
  // An earlier pick may have left the outline lit.
  SetOutlineAlpha(0);
  // Settled at each enabling, so a button that stays enabled does not show by itself that its day
  // has come.
  IsUnlocked() ? SetUnlocked() : SetLocked();
  KZ_UIComponents_UIButton::OnEnable();
}

// The day itself counts: with `unlockAtDay` at 3, a `dayIndex` of 2 is too early and 3 is enough.
bool ChooseBarButtonBase::IsUnlockedByDay() const { return DaysDataController::Instance().dayIndex >= unlockAtDay; }

// Buttons that share both the event name and the id share one saved unlock.
bool ChooseBarButtonBase::IsUnlockedByAds() const { return Preferences::GetInt(GetEventName() + GetID()) != 0; }

void ChooseBarButtonBase::SetUnlockedByAds(bool unlocked) { Preferences::SetInt(GetEventName() + GetID(), unlocked); }

void ChooseBarButtonBase::SetLocked() {
  SetAdsObjectActive(true);
  lock->SetActive(true);
  SetRewardedAdImpression();
  // An option that only ads can unlock has no day to promise, so its label is emptied.
  SetLockObjectText(onlyAdsCanUnlock ? "" : fmt::format("UNLOCK ON DAY {}", unlockAtDay));
}

void ChooseBarButtonBase::SetUnlocked() {
  onlyAdsCanUnlock = false;
  SetAdsObjectActive(false);
  lock->SetActive(false);
}

// Changes only what is seen: `Choose` still asks `IsUnlocked`, whatever the lock shows.
void ChooseBarButtonBase::SetLock(bool shown) {
  if (lock) lock->SetActive(shown);
}

void ChooseBarButtonBase::SetRewardedAdImpression() {
  KZ_Events_Ads_ImpressionEvent::Send(GetEventName(), SdkHelper::RegularMissionId());
  // Only every other locked option is set moving: numbers 0, 2 and 4, but not 1 and 3.
  if (optionNumber % 2 == 0) SetAnimatorEnabled(true);
}

void ChooseBarButtonBase::PickOnClick(Action pick) {
  pick_ = std::move(pick);
  // A second call replaces the action but adds no connection, so one click never runs the pick
  // twice.
  if (!GetButton().Clicked.IsConnected(this, &ChooseBarButtonBase::Choose)) {
    GetButton().Clicked.Connect(this, &ChooseBarButtonBase::Choose);
  }
}

void ChooseBarButtonBase::Choose() {
  if (!IsUnlocked()) {
    const auto reward = [this] {
      pick_();
      OnRewarded();
    };
    return KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        {this, reward}, GetEventName(), SdkHelper::RegularMissionId(), {this, &ChooseBarButtonBase::BeforeAdsAction},
        {this, &ChooseBarButtonBase::RvFailedAction});
  }
  // The outline is lit last, because a bar's `SetOptionData` calls `SomeOptionSelecetd` on all its
  // buttons, this one included.
  const auto pick = [this] {
    pick_();
    SetOutlineAlpha(1);
  };
  showInterstitial ? KZ_Events_Ads_LoadAndShowInterstitial::Send(GetEventName(), {this, pick}) : pick();
}

void ChooseBarButtonBase::OnRewarded() {
  SetUnlocked();
  // `SetUnlocked` changes only this button; the saved flag is what `IsUnlockedByAds` reads later.
  SetUnlockedByAds(true);
  SetOutlineAlpha(1);
  SetAnimatorEnabled(false);
}

void ChooseBarButtonBase::SetAnimatorEnabled(bool enabled) {
  if (animator) animator->SetEnabled(enabled);
}

void ChooseBarButtonBase::SetOutlineAlpha(float alpha) {
  if (outline) outline->color.a = alpha;
}

void ChooseBarButtonBase::SetLockObjectText(std::string text) {
  // A lock without a text is allowed and simply shows no words.
  if (Text* label = lock->GetComponentInChildren<Text>()) label->text = std::move(text);
}

void ChooseBarButtonBase::SetAdsObjectActive(bool active) {
  if (lockByAdsObject) lockByAdsObject->SetActive(active);
}

void ChooseBarButtonBase::PrintData() const {
  Log::Info("Is unlocked by day {} Is unlocked by ads {}", TrueOrFalse(IsUnlockedByDay()),
            TrueOrFalse(IsUnlockedByAds()));
}

void EyelashChooseBarButton::Describe(Fields& fields) {
  ChooseBarButton::Describe(fields);
  fields.Add("_eyelashId", _eyelashId);
}

std::string UpgradeText(const UpgradeTypeEnum& kind) {
  // For a polymorphic class, `typeid` on a reference names the object's own class and not the
  // base.
  return fmt::format("{} ({})", kind.Name(), TypeName(typeid(kind)));
}
