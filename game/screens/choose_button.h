#pragma once

#include "framework/ui/element.h"
#include "game/common/upgrade_kinds.h"
#include "game/screens/video_button.h"

class Image;
class Outline;

/// An option's card, apart from the type of the option: its locks, its ads and its highlight.
/// The parts that the data leaves unset are the descendants named "Lock", "Badge" and "Icon".
class ChooseBarButtonBase : public KZ_UIComponents_UIButton, public IShowAdsButton {
 public:
  void Describe(Fields& fields) override;

  /// The bar calls it once, before the button is first enabled.
  virtual void Init(int number);

  virtual bool IsUnlocked() const { return (!onlyAdsCanUnlock && IsUnlockedByDay()) || IsUnlockedByAds(); }
  /// Where a hand that shows the player what to pick taps: `pressPoint`, the visible place nearest the button's middle,
  /// unless the option has a part that is plainly meant to be pressed.
  virtual Vec2 PointingPlace(Vec2 pressPoint) const { return pressPoint; }
  bool IsUnlockedByDay() const;
  virtual bool IsUnlockedByAds() const;
  /// Lasts across runs, under the event name and the id.
  void SetUnlockedByAds(bool unlocked);
  bool CanBehaveRewardedAdsButton() const override { return !IsUnlocked() && onlyAdsCanUnlock; }

  virtual void SetLocked();
  virtual void SetUnlocked();
  virtual void SetLock(bool shown);
  bool IsLock() const { return lock->IsActive(); }
  bool IsAdsLock() const { return lockByAdsObject && lockByAdsObject->IsActive(); }
  virtual void SetRewardedAdImpression();

  virtual void BeforeAdsAction() {}
  virtual void RvFailedAction() {}
  virtual void OnRewarded();
  virtual void SomeOptionSelecetd() { SetOutlineAlpha(0); }

  /// The placement of this option's ads.
  virtual std::string GetEventName() const = 0;
  std::string GetID() const override = 0;

  void SetAnimatorEnabled(bool enabled);
  void SetOutlineAlpha(float alpha);
  void SetLockObjectText(std::string text);
  void SetAdsObjectActive(bool active);
  void PrintData() const;

  int unlockAtDay = 1;  ///< A video opens the option sooner.
  bool onlyAdsCanUnlock = false;
  bool showInterstitial = true;
  Ref<SceneObject> lock;
  Ref<SceneObject> lockByAdsObject;
  Ref<Animator> animator;  ///< Draws the eye to a locked option.
  int optionNumber = 0;
  Ref<Outline> outline;
  std::vector<Ref<Image>> itemImage;
  /// When set, these go to the first item image.
  std::shared_ptr<Sprite> picture;
  std::optional<Color> pictureColor;

 protected:
  void OnEnable() override;
  /// Makes a click run `pick`, after whatever ad is due.
  void PickOnClick(Action pick);

 private:
  void Choose();

  Action pick_;
};

template <class Option>
class ChooseBarButton : public ChooseBarButtonBase {
 public:
  virtual Option GetOption() const = 0;
  virtual void SetOption(Option option) = 0;
  virtual void SetListener(Callback<Option> action) {
    PickOnClick({this, [this, action] { action(GetOption()); }});
  }
};

/// Offers a strip of extensions, or a single piece, by its number.
class EyelashChooseBarButton : public ChooseBarButton<int> {
 public:
  void Describe(Fields& fields) override;

  int GetOption() const override { return _eyelashId; }
  void SetOption(int option) override { _eyelashId = option; }
  std::string GetEventName() const override { return Owner().name; }
  std::string GetID() const override { return std::to_string(_eyelashId); }

  int _eyelashId = 0;
};

class IUpgradeGetType {
 public:
  virtual UpgradeKind GetUpgradeTypeEnum() const = 0;

 protected:
  ~IUpgradeGetType() = default;
};

/// "Ruby (LipstickUpgrade)". Players' unlocks are stored under it, so renaming an asset locks its option again.
std::string UpgradeText(const UpgradeTypeEnum& kind);

/// Offers an asset of the class `Kind`.
template <std::derived_from<UpgradeTypeEnum> Kind>
class UpgradeChooseBarButton : public ChooseBarButton<std::shared_ptr<const Kind>>, public IUpgradeGetType {
 public:
  using Option = std::shared_ptr<const Kind>;

  void Describe(Fields& fields) override {
    ChooseBarButtonBase::Describe(fields);
    fields.Add("currentUpgrade", currentUpgrade);
    fields.Add("pressed", pressed);
    fields.Add("setUpObject", setUpObject);
  }

  Option GetOption() const override { return currentUpgrade; }
  void SetOption(Option option) override { currentUpgrade = std::move(option); }
  UpgradeKind GetUpgradeTypeEnum() const override { return currentUpgrade; }
  std::string GetEventName() const override { return this->Owner().name; }
  std::string GetID() const override { return currentUpgrade ? UpgradeText(*currentUpgrade) : ""; }
  void OnClick() override {
    if (pressed) pressed->SetActive(true);
  }
  /// Dresses the card after its option.
  virtual void SetUp() {}

  Option currentUpgrade;
  Ref<SceneObject> pressed;
  Ref<SceneObject> setUpObject;
};
