#pragma once

#include <string>
#include <vector>

#include "art/anatomy/iris.h"

namespace art {

/// The seven natural eyes by their colours' names, and the contact lenses as "lens_0" and on.
std::vector<std::pair<std::string, Iris>> AllEyes();

/// The iris of an eye texture alone, on a clear ground.
Image EyeIcon(const Image& eye);

}  // namespace art
