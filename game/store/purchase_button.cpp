/*
 * Offers the next item of a store category on a button and sells it. The button's setter fetches
 * the item and hands it to Offer, which chooses coins or a video and fills in the display. OnClick
 * follows that choice; either way the purchase is saved first and announced after, and the
 * announcement makes the setters offer whatever comes next. The choice is kept in
 * purchaseButtonType, which RvButtonAdsReadyForStore also reads, to tell whether the video matters
 * to the button.
 */
#include "game/store/purchase_button.h"

#include <fmt/core.h>

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/ui/coins.h"
#include "game/levels/missions.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
KZ_Coinsystem_CoinManager& Wallet() { return KZ_Coinsystem_CoinManager::Instance(); }
}  // namespace

void GameObjectHelper::SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

void AdsAndCoinItems::Describe(Fields& fields) {
  fields.Add("adsItems", adsItems);
  fields.Add("coinItems", coinItems);
}

void AdsAndCoinItems::Set(PurchaseButtonType type) const {
  GameObjectHelper::SetActive(adsItems, type == PurchaseButtonType::Ads);
  GameObjectHelper::SetActive(coinItems, type == PurchaseButtonType::Coin);
}

void StoreButton::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("upgradeLevelText", upgradeLevelText);
  fields.Add("buttons", buttons);
  fields.Require("purchaseShowImage", purchaseShowImage);
  fields.Add("adsAndCoinItems", adsAndCoinItems);
  fields.Add("itemsToDeactivateOnFull", itemsToDeactivateOnFull);
  fields.Add("itemsToActivateOnFull", itemsToActivateOnFull);
  fields.Require("coinText", coinText);
}

void StoreButton::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  for (const Ref<Button>& button : buttons) button->Clicked.Connect(this, &StoreButton::OnClick);
}

void StoreButton::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  for (const Ref<Button>& button : buttons) {
    // SubscribeEvents takes the buttons as present, but here a reference may already be empty.
    if (button) button->Clicked.Disconnect(this);
  }
}

void StoreButton::Offer(UpgradeItemMetadata next) {
  _upgradeItemMetadata = next;
  // The type must be set before UpdateButton, which reads it through PaysByVideo and would
  // otherwise act on the previous offer.
  purchaseButtonType = Wallet().HasCoins(next.coin) ? PurchaseButtonType::Coin : PurchaseButtonType::Ads;
  Owner().RequireComponent<RvButtonAdsReady>().UpdateButton();
  // CurrentLevel counts from 0, so the first item shows LEVEL 1.
  upgradeLevelText->text = fmt::format("LEVEL {}", next.CurrentLevel + 1);
  adsAndCoinItems.Set(purchaseButtonType);
  purchaseShowImage->sprite = next.icon;
  coinText->text = std::to_string(next.coin);
  // ShowFull runs last, because it replaces the price written above and turns off buttons that
  // UpdateButton may have enabled.
  if (IsFull()) {
    ShowFull();
  } else if (purchaseButtonType == PurchaseButtonType::Ads) {
    KZ_Events_Ads_ImpressionEvent::Send(AdLocation, SdkHelper::RegularMissionId());
  }
}

void StoreButton::ShowFull() {
  coinText->text = "FULL";
  for (const Ref<Button>& button : buttons) button->SetEnabled(false);
  adsAndCoinItems.Set(PurchaseButtonType::None);
  GameObjectHelper::SetActive(itemsToDeactivateOnFull, false);
  GameObjectHelper::SetActive(itemsToActivateOnFull, true);
}

void StoreButton::ButtonSound() { KZ_Audio_Manager::Instance().PlaySound(Sound::GeneralButton); }

void StoreButton::OnClick() {
  ButtonSound();
  // A full category still has Coin or Ads as its type, since ShowFull passes None to the display
  // only, so this test is what stops another sale.
  if (IsFull()) return;
  if (purchaseButtonType == PurchaseButtonType::Ads) {
    ButtonClickedWithAd();
  } else if (purchaseButtonType == PurchaseButtonType::Coin) {
    ButtonClickedWithCoin();
  }
}

void StoreButton::ButtonClickedWithAd() {
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send({this, &StoreButton::OnAdReward}, AdLocation,
                                                    SdkHelper::RegularMissionId(), nullptr, nullptr);
}

void StoreButton::ButtonClickedWithCoin() {
  if (!MakePurchaseIfHasMoney(_upgradeItemMetadata.coin)) return;
  AnnounceUpgrade();
  KZ_Events_Coin_UpdateCoinCountersEvent::Send();
}

bool StoreButton::MakePurchaseIfHasMoney(int coin) {
  if (!Wallet().HasCoins(coin)) return false;
  return Wallet().Pay(coin, [this] { StoreUpgradeManager::Instance().SaveUpgrade(*storeUpgradeType); });
}

void StoreButton::MakeUpgrade() {
  KZ_SavingSystem_SaveTogether upgrade(KZ_SavingSystem_SaveTogether::IfUnsaved::Forget);
  StoreUpgradeManager::Instance().SaveUpgrade(*storeUpgradeType);
  // The setters look up the level in the save file, so a purchase that was not saved must not be
  // announced.
  if (upgrade.Commit()) AnnounceUpgrade();
}

void StoreButton::AnnounceUpgrade() {
  // This makes the subscribed setters of other categories refresh too, because a purchase can
  // leave the wallet too low for their offers.
  StoreEvents::Upgraded.Emit(*storeUpgradeType);
  OnUpgradeInput.Emit();
}

void RvButtonAdsReadyForStore::Describe(Fields& fields) {
  RvButtonAdsReady::Describe(fields);
  fields.Require("storeButton", storeButton);
}

void RvButtonAdsReadyForStore::UpdateButton() {
  // While the price is in coins, the button is enabled whether or not a video is ready.
  PaysByVideo() ? RvButtonAdsReady::UpdateButton() : EnableGraphicsAndButtons();
}

void RvButtonAdsReadyForStore::DisableGraphicsAndButtons() {
  if (PaysByVideo()) RvButtonAdsReady::DisableGraphicsAndButtons();
}
