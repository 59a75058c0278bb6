#pragma once

#include "art/salon/lamps.h"

namespace art {

// For the wall.

/// With `bulbs` it is a dressing-room mirror; without, it is lit from behind.
Prop Mirror(const Outline& outline, const Coat& frame, int bulbs = 0);
/// A shelf of cosmetics, its top at the origin. Each `seed` stocks it differently.
Prop Shelf(float width, const Coat& board, const std::vector<Color>& stock, int seed);
Prop Picture(const Drawing& drawing, const Coat& frame, Color paper, Color ink);
/// One swag of pennants, its ends level with the origin.
Prop Bunting(float width, const std::vector<Color>& colors);

// For the floor.

inline constexpr float kCabinetHeight = 0.56f;
inline constexpr float kTableHeight = 0.42f;

/// A low fluted sideboard.
Prop Cabinet(float width, Color paint, const Coat& trim);
Prop Trolley(const Coat& frame, Color trays, const std::vector<Color>& stock);
/// A small round table with `ornament` on it.
Prop SideTable(const Coat& legs, const Prop& ornament);
Prop Towels(Color color);
Prop Fountain();
Prop Balloons(const std::vector<Color>& colors);

}  // namespace art
