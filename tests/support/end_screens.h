#pragma once

#include "tests/support/player.h"

/// Waits for the screens of a won level and taps through whichever come, until the last has led on to other scenes.
/// The player takes the videos that are offered, or declines them. Gives the screens that she saw, in order:
/// "reward", "unlock", "shelf" (an unlock that flew there) and "day".
std::vector<std::string> PassEndScreens(Player& player, bool watchVideos = false);

/// Gives every funnel the tables of data/test/unlocks.yaml, under which the level with index 1 completes a range,
/// brings two further unlocks and ends the first day. Call it as soon as the player exists.
void UseTestUnlocks();
