#pragma once

#include "art/anatomy/features.h"
#include "art/kit/model.h"

namespace art {

/// Every performance, as tracks for the nodes of the client's model.
std::vector<Animation> Clips();

/// The name of the node that a clip moves as natural lash bone `bone`.
std::string NaturalLashName(Side side, int bone);

/// The pose of a lash bone under the head bone, with the eye `open` (0 to 1).
Pose LashBonePose(Side side, int bone, float open);

}  // namespace art
