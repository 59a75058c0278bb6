#pragma once

#include "art/make_up/pattern.h"

namespace art {

std::vector<Design> EyelidShades();
std::vector<Design> InnerShades();
std::vector<Design> Eyeliners();
std::vector<Design> Lipsticks();
std::vector<Design> Glitters();

/// The y, in millimetres, at which an eyelid shade has faded away.
float ShadeTop(float along);

}  // namespace art
