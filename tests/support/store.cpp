#include "tests/support/store.h"

#include "framework/core/scene_loader.h"

bool IsInStore() { return KZ_SceneManagement_SceneLoader::Instance().CoreName() == "StoreCore"; }

bool LeaveStore(Player& player) {
  if (!IsInStore()) return false;
  player.TapOn("LeaveStore");
  player.WaitUntil("the store to go", [&] { return !IsInStore() && !player.Sees("StoreScreen"); });
  return true;
}
