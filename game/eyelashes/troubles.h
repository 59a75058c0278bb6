#pragma once

#include "game/eyelashes/level_set_up.h"

/// Gives her worn-out lashes.
class EyelashRemoveOldCustomizer : public EyelashStateCustomizer {
 public:
  using EyelashStateCustomizer::Customize;
  void Customize(Eyelash& eyelash) override;
};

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
