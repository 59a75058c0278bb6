/*
 * Goes through a level's steps in order, asks the factory for the customizer of each, and lets it
 * prepare every eye in turn.
 */
#include "game/eyelashes/level_set_up.h"

#include "game/eyelashes/troubles.h"
#include "game/treatment/treatment.h"
#include "platform/base/log.h"

void EyelashStateCustomizer::Customize(const std::vector<Eyelash*>& eyelashes) {
  // `typeid` on the object gives the derived class, so the log names the actual customizer.
  Log::Info("Customizing {}", TypeName(typeid(*this)));
  for (Eyelash* eyelash : eyelashes) Customize(*eyelash);
}

std::unique_ptr<EyelashStateCustomizer> EyelashStateCustomizerFactory::Create(VelmoraStates state) {
  switch (state) {
    case VelmoraStates::RemovingState:
      return std::make_unique<EyelashRemoveOldCustomizer>();
    case VelmoraStates::BrushingState:
      return std::make_unique<EyelashBrushingCustomizer>();
    case VelmoraStates::CleaningState:
      return std::make_unique<EyelashCleaningCustomizer>();
    default:
      return nullptr;
  }
}

void LevelSetUpAutomizer::SetUp(const std::vector<VelmoraStates>& states) {
  Log::Info("Setting up");
  for (const VelmoraStates state : states) {
    // Steps without a customizer yield null and are skipped; a step listed twice is applied twice.
    if (const auto customizer = EyelashStateCustomizerFactory::Create(state))
      customizer->Customize(Treatment().GetEyelashes());
  }
}
