#pragma once

#include "game/eyelashes/level_set_up.h"

/// Tangles her lashes.
class EyelashBrushingCustomizer : public EyelashStateCustomizer {
 public:
  using EyelashStateCustomizer::Customize;
  void Customize(Eyelash& eyelash) override;
};

/// Gives her red veins and dirty lashes.
class EyelashCleaningCustomizer : public EyelashStateCustomizer {
 public:
  using EyelashStateCustomizer::Customize;
  void Customize(Eyelash& eyelash) override;
};
