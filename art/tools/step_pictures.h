#pragma once

#include "art/kit/program.h"

namespace art {

/// Write pictures/steps/<step>.png and <step>_silhouette.png: a still life of each step's tools.
std::vector<Job> StepPictures();

}  // namespace art
