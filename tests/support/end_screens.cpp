/*
 * Leads a player through the screens after a won level by pressing whichever known exit can be
 * pressed, and notes each one. It can also swap the unlock tables of the funnels for test tables,
 * which decide what those screens show.
 */
#include "tests/support/end_screens.h"

#include "game/levels/days.h"
#include "game/levels/level_funnel.h"
#include "game/levels/unlocks.h"

std::vector<std::string> PassEndScreens(Player& player, bool watchVideos) {
  struct Exit {
    const char* screen;
    const char* button;
    const char* videoButton = nullptr;
  };
  static constexpr Exit kExits[] = {{"reward", "LevelReward/NoThanks", "LevelReward/Claim"},
                                    {"unlock", "UnlockScreen/Continue"},
                                    {"shelf", "ToolShelf/Back"},
                                    {"day", "DayReward/NoThanks", "DayReward/Claim"}};

  player.WaitUntil("the end screen", [&] { return player.Sees("LevelEndScreen"); });
  // The reference is taken while the screen exists, since its later absence or inactivity is what
  // ends the loop.
  const Ref<SceneObject> endScreen = player.Find("LevelEndScreen");
  std::vector<std::string> seen;
  while (true) {
    const Exit* exit = nullptr;
    player.WaitUntil("a way on from the end screen", [&] {
      // The order of kExits decides when two exits can be pressed at once. An exit found is taken
      // even if the end screen has gone by then.
      exit = std::ranges::find_if(kExits, [&](const Exit& way) { return player.CanPress(way.button); });
      return !endScreen || !endScreen->IsActive() || exit != std::end(kExits);
    });
    if (exit == std::end(kExits)) return seen;
    seen.push_back(exit->screen);
    // Screens without a video button are left by their plain button, even when videos are wanted.
    const bool watches = watchVideos && exit->videoButton;
    player.TapOn(watches ? exit->videoButton : exit->button);
    if (watches) player.WatchVideo();
  }
}

void UseTestUnlocks() {
  for (const auto& shipped : LevelFunnelManager::Instance().levelFunnelsData) {
    // Loaded as non-const, because its three tables are replaced in place.
    LevelFunnelData& funnel = *Assets::Load<LevelFunnelData>(shipped->ResourcePath());
    funnel.daysData = Assets::Load<const DaysData>("test/unlocks#Days");
    funnel.unlockItemsDataHolder = Assets::Load<const UnlockItemsDataHolder>("test/unlocks#Ranges");
    funnel.unlocksWithoutLoadingData = Assets::Load<const UnlocksWithoutLoadingData>("test/unlocks#Surprises");
  }
}
