#pragma once

#include "art/sounds/clip.h"

namespace art {

/// A slow bossa nova in F for the salon.
Clip SalonMusic();

/// A light, strutting tune in D for the dress-up battle.
Clip BattleMusic();

}  // namespace art
