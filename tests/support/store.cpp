/*
 * Leaves the store by a tap, then waits until both the manager's state and the screen object are
 * gone.
 */
#include "tests/support/store.h"

#include "game/store/upgrade_manager.h"

bool IsInStore() { return StoreUpgradeManager::IsInStore(); }

bool LeaveStore(Player& player) {
  if (!IsInStore()) return false;
  player.TapOn("LeaveStore");
  player.WaitUntil("the store to go", [&] { return !IsInStore() && !player.Sees("StoreScreen"); });
  return true;
}
