#pragma once

#include "framework/core/singleton.h"
#include "game/common/steps.h"

class Eyelash;

/// Gives the client's eyes the trouble that one step is there to mend.
class EyelashStateCustomizer {
 public:
  virtual ~EyelashStateCustomizer() = default;
  virtual void Customize(const std::vector<Eyelash*>& eyelashes);
  virtual void Customize(Eyelash&) {}
};

class EyelashStateCustomizerFactory {
 public:
  /// Null for a step that needs no preparing.
  static std::unique_ptr<EyelashStateCustomizer> Create(VelmoraStates state);
};

/// Prepares both eyes for all the steps of a level, before the client is seen.
class LevelSetUpAutomizer : public KZ_Patterns_SingletonMono<LevelSetUpAutomizer> {
 public:
  void SetUp(const std::vector<VelmoraStates>& states);
};
