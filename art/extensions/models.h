#pragma once

#include "art/anatomy/features.h"
#include "art/kit/model.h"

namespace art {

/// The sheet that any strip's sketch is shown on, skinned to "StripBone0" to "StripBone19". It fits the lid once these
/// lie on the lash bones. At rest it is as the tweezers bring it: the inner end at the origin, the other lifted.
std::list<Node> StripModel(Side side);

/// A single piece and its drop of glue, in the frame of a lash's root.
std::list<Node> PieceModel();

/// "OldLash16" down to "OldLash6", from the inner corner out, each in the frame of a lash's root.
std::list<Node> OldLashesModel();

}  // namespace art
