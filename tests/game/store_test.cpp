/*
 * Plays the store with its real managers: buying with coins, failing to save, running out of
 * things to buy, sparkling and going in and out. Tests of the Store fixture reach the wallet and
 * the upgrade manager as singletons, which the fixture's player brings up beforehand with the
 * store's interface alone. Upgrade raises a category without taking coins, whereas a tap on a
 * button goes through payment and saving. The last test runs the whole game instead, since it
 * needs the start screen.
 */
#include "tests/support/store.h"

#include <sys/resource.h>

#include <csignal>

#include "framework/ui/coins.h"
#include "framework/ui/save_banner.h"
#include "game/store/entrances.h"
#include "game/store/purchase_button.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/controls.h"

namespace {

/// The real managers, with the store's interface and no core.
class Store : public testing::Test {
 protected:
  static StoreUpgradeManager& Manager() { return StoreUpgradeManager::Instance(); }
  static KZ_Coinsystem_CoinManager& Wallet() { return KZ_Coinsystem_CoinManager::Instance(); }
  static const StoreUpgradeType& Category(const std::string& name) {
    return *Assets::Load<const StoreUpgradeType>("Store/categories#" + name);
  }

  Player player{{.alone = "StoreUI"}};
};

TEST_F(Store, CoinsPayFromTheExactPriceAndAreCheckedAgainAtTheClick) {
  const auto& couch = Category("SalonCouch");
  const int price = Manager().GetNextUpgradeMetadata<CouchUpgradeItemData>(couch).coin;
  auto& button = player.Get<StoreButton>("SalonBar/Couch");
  Wallet().AddCoins(price - 1, true);
  player.Get<KZ_UISystem_UIElement>("SalonBar").Show();
  EXPECT_EQ(button.purchaseButtonType, PurchaseButtonType::Ads);
  // The question covers all categories, so this holds only as long as no other category's next
  // item costs less than the couch's first.
  EXPECT_FALSE(StoreOpener::checkIfWeCanBuySomethingFromTheStore());

  Wallet().AddCoins(1, false);
  // Upgrading another category is what the couch's button has to react to here. It costs nothing:
  // the wallet ends at price - 1 + 1 - 1.
  Manager().Upgrade(Category("SpaDecor"));
  EXPECT_EQ(button.purchaseButtonType, PurchaseButtonType::Coin);
  EXPECT_TRUE(StoreOpener::checkIfWeCanBuySomethingFromTheStore());

  Wallet().ReduceCoins(1, true);
  // One coin is now missing again, so whatever the button showed before, the tap must neither buy
  // nor take coins.
  player.TapOn("SalonBar/Couch");
  EXPECT_EQ(Manager().GetUpgradeLevel(couch), StoreUpgradeManager::kNothingBought);
  EXPECT_EQ(Wallet().TotalCoins(), price - 1);
}

TEST_F(Store, APurchaseThatCannotBeSavedIsUndoneAndTheBannerSaysSo) {
  const auto& couch = Category("SalonCouch");
  const int price = Manager().GetNextUpgradeMetadata<CouchUpgradeItemData>(couch).coin;
  Wallet().AddCoins(2 * price, true);
  player.Get<KZ_UISystem_UIElement>("SalonBar").Show();

  // No file may grow at all, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error that the saving code can handle.
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Only the soft limit drops to 0. An ordinary process cannot raise its hard limit again, so
  // lowering that too would make the restoring call fail.
  const rlimit noRoom{0, room.rlim_max};
  setrlimit(RLIMIT_FSIZE, &noRoom);
  player.TapOn("SalonBar/Couch");
  // The save has to be tried and to fail while the limit still holds, so the wait comes before the
  // limit is lifted.
  player.Wait(0.5f);
  setrlimit(RLIMIT_FSIZE, &room);
  EXPECT_EQ(Manager().GetUpgradeLevel(couch), StoreUpgradeManager::kNothingBought);
  EXPECT_EQ(Wallet().TotalCoins(), 2 * price);
  // The file still holds the 2 * price saved before the limit, so the wallet and the disk agree
  // after the undoing.
  EXPECT_EQ(KZ_SavingSystem_SavingManager::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount, 2 * price);
  EXPECT_EQ(LogCount(SaveBanner::kPurchaseUndone), 1);

  player.TapOn("SalonBar/Couch");
  player.Wait(0.5f);
  // Levels count from 0, so the first item bought gives 0, and 2 * price - price is left on disk.
  EXPECT_EQ(Manager().GetUpgradeLevel(couch), 0);
  EXPECT_EQ(KZ_SavingSystem_SavingManager::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount, price);
}

TEST_F(Store, NothingIsAffordableOnceAllIsBought) {
  Wallet().AddCoins(1'000'000, true);
  for (const StoreUpgradeRelation& relation : Manager().storeUpgradeRelationHolder->storeUpgradeRelations) {
    // The category of this round is still unbought, so something must be affordable each time. Its
    // three items are then bought, which leaves nothing after the last round.
    EXPECT_TRUE(StoreOpener::checkIfWeCanBuySomethingFromTheStore());
    for (int item = 0; item < 3; ++item) Manager().Upgrade(*relation.storeUpgradeType);
  }
  EXPECT_FALSE(StoreOpener::checkIfWeCanBuySomethingFromTheStore());
}

TEST_F(Store, ACategoryOfAnotherKindOrOfNoRelationIsAnError) {
  // A category made here appears in no relation, unlike SalonCouch below, which has one but holds
  // items of another type.
  const StoreUpgradeType stranger;
  EXPECT_THROW(Manager().GetNextUpgradeMetadata<DecorUpgradeItemData>(stranger), DataError);
  EXPECT_THROW(Manager().GetNextUpgradeMetadata<DecorUpgradeItemData>(Category("SalonCouch")), DataError);
}

TEST_F(Store, OnlyTheItemThatWasBoughtSparkles) {
  player.Load("[{prefab: store/spa}]");
  player.Step();
  Manager().Upgrade(Category("SpaCouch"));
  player.Wait(0.1f);
  EXPECT_GT(player.Get<ParticleSystem>("SpaCouch1/NewItemSparkles").ParticleCount(), 0);
  EXPECT_FALSE(player.Sees("Spa/Decor/NewItemSparkles"));
}

TEST(StoreToggles, LeaveTheStoreWhenInItAndEnterOtherwiseAndSwapTheirGroupsMeanwhile) {
  Player player;
  // The toggles are loaded over the running game, and their canvas has a high sort order so that
  // taps land on them and not on a screen below.
  player.WaitUntil("the start screen", [&] { return player.Sees("StartScreen"); });
  player.Load(R"(
    - name: Toggles
      rect: {}
      components:
        Canvas: {sortOrder: 100}
        StoreOpenCloseController: {openButton: In, closeButton: Out, itemsToClose: [Outside], itemsToOpen: [Inside]}
      children:
        - {name: In, rect: {}, components: {Button: {}}}
        - {name: Out, active: false, rect: {}, components: {Button: {}}}
        - name: Both
          rect: {at: [0, 200]}
          components: {Button: {}, OpenCloseStoreButton: {itemsToClose: [Outside], itemsToOpen: [Inside]}}
        - {name: Outside}
        - {name: Inside, active: false}
  )");
  // Each way in or out by one class leaves the other's presses right.
  for (const auto& [button, enters] : {std::pair("In", true), {"Both", false}, {"Both", true}, {"Out", false}}) {
    // The rounds enter by one class, leave and enter by the other, and leave by the first. Out
    // starts inactive, so the last tap works only if entering through Both has also shown it.
    player.TapOn(std::string("Toggles/") + button);
    // Right after the tap both groups are hidden. The new one appears during the 1.1 seconds that
    // follow.
    EXPECT_FALSE(player.Sees("Outside") || player.Sees("Inside")) << button;
    player.Wait(1.1f);
    EXPECT_EQ(IsInStore(), enters) << button;
    EXPECT_EQ(player.Sees("Inside"), enters) << button;
    EXPECT_NE(player.Sees("Outside"), enters) << button;
  }
}

}  // namespace
