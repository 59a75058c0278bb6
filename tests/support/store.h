#pragma once

#include "tests/support/player.h"

/// Whether the store is showing, or on its way.
bool IsInStore();

/// Leaves the store by its button, from whatever state it is in, and waits until it has gone. A video that is playing
/// is sat through. Gives false, having done nothing, when the player is not in the store.
bool LeaveStore(Player& player);
