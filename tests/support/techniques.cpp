#include "tests/support/techniques.h"

Technique TechniqueFor(VelmoraStates step) {
  static const std::map<VelmoraStates, Technique> kTechniques = {
      {VelmoraStates::CurlingState, Curl},
  };
  return kTechniques.at(step);
}
