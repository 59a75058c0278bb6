#pragma once

#include "framework/ui/element.h"
#include "game/screens/video_button.h"
#include "game/store/upgrade_manager.h"

class Text;

enum class PurchaseButtonType { Coin, Ads, None };

class GameObjectHelper {
 public:
  static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);
};

/// What shows each way of paying.
struct AdsAndCoinItems {
  void Describe(Fields& fields);
  void Set(PurchaseButtonType type) const;

  std::vector<Ref<SceneObject>> adsItems;
  std::vector<Ref<SceneObject>> coinItems;
};

/// Sells the next item of a category: for coins if the wallet had enough at the last refresh, or else for a video.
/// Its object also needs a `RvButtonAdsReadyForStore` and, after that, a setter.
class StoreButton : public KZ_UISystem_UIElement {
 public:
  static constexpr const char* AdLocation = "StoreUpgrade";

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  template <class Item>
  void SetUpButton() {
    Offer(StoreUpgradeManager::Instance().GetNextUpgradeMetadata<Item>(*storeUpgradeType));
  }
  bool IsFull() const { return _upgradeItemMetadata.CurrentLevel >= _upgradeItemMetadata.TotalUpgrade; }

  virtual void OnClick();
  virtual void ButtonClickedWithAd();
  virtual void ButtonClickedWithCoin();

  Ref<Text> upgradeLevelText;
  PurchaseButtonType purchaseButtonType = PurchaseButtonType::Coin;
  std::vector<Ref<Button>> buttons;
  Ref<Image> purchaseShowImage;
  AdsAndCoinItems adsAndCoinItems;
  std::vector<Ref<SceneObject>> itemsToDeactivateOnFull;
  std::vector<Ref<SceneObject>> itemsToActivateOnFull;
  std::shared_ptr<const StoreUpgradeType> storeUpgradeType;  ///< From the setter.
  Signal<> OnUpgradeInput;                                   ///< This button has sold something.
  Ref<Text> coinText;

 private:
  static void ButtonSound();
  /// Pays, and records the purchase with the payment.
  bool MakePurchaseIfHasMoney(int coin);
  void Offer(UpgradeItemMetadata next);
  void ShowFull();
  void OnAdReward() { MakeUpgrade(); }
  /// Records the purchase, or nothing when it cannot be saved.
  void MakeUpgrade();
  void AnnounceUpgrade();

  UpgradeItemMetadata _upgradeItemMetadata;
};

/// Gives the store button on its object a category, and refreshes it after every purchase in the store.
template <class Item>
class StoreButtonSetter : public KZ_UIComponents_UIButton {
 public:
  void Describe(Fields& fields) override {
    KZ_UIComponents_UIButton::Describe(fields);
    fields.Require("storeUpgradeType", storeUpgradeType);
  }
  void SubscribeEvents() override {
    StoreEvents::Upgraded.Connect(this, &StoreButtonSetter::OnSomethingUpgraded);
    _storeButton->OnUpgradeInput.Connect(this, &StoreButtonSetter::OnStoreButtonUpgradeInput);
  }
  void UnsubscribeEvents() override {
    StoreEvents::Upgraded.Disconnect(this);
    if (_storeButton) _storeButton->OnUpgradeInput.Disconnect(this);
  }

  virtual void OnStoreButtonUpgradeInput() { _storeButton->SetUpButton<Item>(); }
  void OnSomethingUpgraded(const StoreUpgradeType&) { _storeButton->SetUpButton<Item>(); }

  std::shared_ptr<const StoreUpgradeType> storeUpgradeType;

 private:
  void OnCreate() override {
    _storeButton = Owner().template RequireComponent<StoreButton>();
    _storeButton->storeUpgradeType = storeUpgradeType;
  }
  void OnEnable() override {
    KZ_UIComponents_UIButton::OnEnable();
    _storeButton->SetUpButton<Item>();
  }

  Ref<StoreButton> _storeButton;
};

class StoreButtonSetterCouch : public StoreButtonSetter<CouchUpgradeItemData> {};
class StoreButtonSetterDecor : public StoreButtonSetter<DecorUpgradeItemData> {};
class StoreButtonSetterWallsAndFloor : public StoreButtonSetter<WallsAndFloorUpgradeItemData> {};

/// Needs a video only while its store button asks for one.
class RvButtonAdsReadyForStore : public RvButtonAdsReady {
 public:
  void Describe(Fields& fields) override;
  void UpdateButton() override;
  void DisableGraphicsAndButtons() override;

  Ref<StoreButton> storeButton;

 private:
  bool PaysByVideo() const { return storeButton->purchaseButtonType == PurchaseButtonType::Ads; }
};
