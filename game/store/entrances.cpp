/*
 * Holds the ways into and out of the store: plain buttons that go straight to StoreUpgradeManager,
 * and toggles that also swap two groups of objects. A toggle notifies the manager at once, while
 * its routine hides both groups, waits out the transition and then settles which side is active.
 * The manager, not the toggle, is asked whether the store is open.
 */
#include "game/store/entrances.h"

#include "framework/ui/coins.h"
#include "game/store/purchase_button.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls.h"

namespace {

constexpr float kTransitionSeconds = 1;

StoreUpgradeManager& Store() { return StoreUpgradeManager::Instance(); }

}  // namespace

void StoreOpener::Describe(Fields& fields) {
  KZ_UIComponents_UIButton::Describe(fields);
  fields.Add("animator", animator);
}

void StoreOpener::OnStart() {
  if (!animator) {
    animator = Owner().GetComponent<Animator>();
  } else if (checkIfWeCanBuySomethingFromTheStore()) {
    animator->SetEnabled(true);
  }
}

bool StoreOpener::checkIfWeCanBuySomethingFromTheStore() {
  // One affordable upgrade is enough, and an empty list gives false. Each price is that of the
  // next level, so an upgrade at level 2 is priced from index 3.
  return std::ranges::any_of(Store().storeUpgradeRelationHolder->storeUpgradeRelations, [](const auto& relation) {
    const int next = Store().GetUpgradeLevel(*relation.storeUpgradeType) + 1;
    const int price = relation.storeUpgradeDataHolderWithUpgradeItemData->GetMetadaAtIndex(next).coin;
    return KZ_Coinsystem_CoinManager::Instance().HasCoins(price);
  });
}

void StoreOpener::OnClick() { Store().SetToStore(); }

void StoreCloser::OnClick() { Store().ReturnFromStore(); }

template <class Base>
void StoreToggle<Base>::Describe(Fields& fields) {
  Base::Describe(fields);
  fields.Add("itemsToClose", itemsToClose);
  fields.Add("itemsToOpen", itemsToOpen);
}

template <class Base>
void StoreToggle<Base>::Toggle() {
  // A flag of the toggles' own would be left behind by the store button, the way back and the visits after levels.
  StoreUpgradeManager::IsInStore() ? CloseStore() : OpenStore();
}

template <class Base>
void StoreToggle<Base>::OpenStore() {
  // The routine does not hold up the call below it: the manager hears of the change now, and the
  // groups follow a second later.
  this->StartRoutine(ChangeStoreUIRoutine(true, kTransitionSeconds));
  Store().SetToStore();
}

template <class Base>
void StoreToggle<Base>::CloseStore() {
  this->StartRoutine(ChangeStoreUIRoutine(false, kTransitionSeconds));
  Store().ReturnFromStore();
}

template <class Base>
Routine StoreToggle<Base>::ChangeStoreUIRoutine(bool isActive, float transitionDuration) {
  // Both groups are off during the wait, so neither side's items can be used in the middle of the
  // transition.
  ShowGroups(false, false);
  co_await Wait::Seconds(transitionDuration);
  SetStoreActive(isActive);
}

template <class Base>
void StoreToggle<Base>::ShowGroups(bool outside, bool inside) {
  GameObjectHelper::SetActive(itemsToClose, outside);
  GameObjectHelper::SetActive(itemsToOpen, inside);
}

// The member templates are defined in this source file, so each base in use has to be instantiated
// here; a toggle on another base would fail to link.
template class StoreToggle<KZ_UIComponents_UIButton>;
template class StoreToggle<KZ_EventSystem_EventListener>;

void StoreOpenCloseController::Describe(Fields& fields) {
  StoreToggle::Describe(fields);
  fields.Require("openButton", openButton);
  fields.Require("closeButton", closeButton);
}

void StoreOpenCloseController::SubscribeEvents() {
  // Both buttons lead to the same handler, so the direction does not depend on which of them was
  // pressed.
  for (const Ref<Button>& button : {openButton, closeButton}) {
    button->Clicked.Connect(this, &StoreOpenCloseController::OnClick);
  }
}

void StoreOpenCloseController::UnsubscribeEvents() {
  for (const Ref<Button>& button : {openButton, closeButton}) {
    // Unlike connecting, disconnecting tolerates a button that is unset.
    if (button) button->Clicked.Disconnect(this);
  }
}

void StoreOpenCloseController::ShowGroups(bool outside, bool inside) {
  StoreToggle::ShowGroups(outside, inside);
  // Each button goes with its group: the opener shows outside the store and the closer inside.
  // With both arguments false neither shows, which leaves nothing to press.
  openButton->Owner().SetActive(outside);
  closeButton->Owner().SetActive(inside);
}
