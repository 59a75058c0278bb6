#pragma once

#include "art/salon/seats.h"
#include "art/salon/shell.h"

namespace art {

/// A room's starting look and the upgrades that follow it.
inline constexpr int kLooks = 4;

/// Where a still life's cords end.
inline constexpr float kStillLifeHeight = 1.3f;

struct Room {
  std::string name;
  View view;
  std::array<ShellStyle, kLooks> shells;
  Prop (*couch)(int look);
  Prop (*decor)(int look);
  /// A still life of the best that an upgrade adds to the decor, for its picture in the store.
  Prop (*showpiece)(int look);
};

/// Where the clients are treated: blush and gold.
Room Salon();
/// Mint, oak and greenery.
Room Spa();
/// Plum and gold, by night.
Room Lounge();

}  // namespace art
