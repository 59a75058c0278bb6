#pragma once

#include <vector>

#include "art/kit/model.h"

namespace art {

/// Tweezers and the curler.
std::vector<Node> SteelTools();
/// Everything with bristles or teeth.
std::vector<Node> Brushes();
/// Everything that holds or spreads a liquid or a colour.
std::vector<Node> Applicators();
/// The beautician's gloved hands, for each eye.
std::vector<Node> Hands();

}  // namespace art
