#pragma once

#include "art/salon/prop.h"

namespace art {

enum class Backrest { Slats, Plain, Channels, Shell, Tufted };

struct SeatStyle {
  Backrest backrest;
  Color fabric;
  Coat frame;
  /// The colours of a sofa's scatter cushions, from its ends inward.
  std::vector<Color> cushions;
  float width = 0.48f;  ///< Between the arms.
};

/// The client's chair, on a pedestal under the origin. Its measures are the ones her sitting pose is made for.
Prop SalonChair(const SeatStyle& style);

Prop Sofa(const SeatStyle& style);

Prop Pouffe(Color fabric, const Coat& frame);

}  // namespace art
