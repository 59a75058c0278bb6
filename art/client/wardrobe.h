#pragma once

#include "art/client/tailor.h"

// The clothes of outfit `number`, 1 to 14. Any top goes with any skirt or trousers.

namespace art {

Garment MakeTop(int number);

// These are skinned, and coloured in their vertices.
Mesh MakeBottom(int number);
Mesh MakeShoes(int number);

}  // namespace art
