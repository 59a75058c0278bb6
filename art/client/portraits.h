#pragma once

#include "art/kit/image.h"
#include "art/kit/model.h"

namespace art {

/// Photographs the client for the battle, into pictures/battle: each hairdo, each outfit's clothes, and the
/// competitors. `prints` are the fabrics of her tops, from the first on.
void WritePortraits(const std::filesystem::path& assets, const std::list<Node>& client,
                    const std::vector<Image>& prints);

}  // namespace art
