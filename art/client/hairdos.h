#pragma once

#include "art/client/hair.h"

namespace art {

/// A head of hair with what is worn in and under it, in stage coordinates.
struct Hairdo {
  HairColor color;
  Mesh strands;
  Mesh plaits;
  Mesh trinkets;  ///< Coloured in their vertices.
};

/// The hairdo of outfit `number`, 1 to 14.
Hairdo MakeHairdo(int number);

}  // namespace art
