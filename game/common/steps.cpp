/*
 * Sorts treatment steps by whether they are done eye by eye, and finds the step that a tool
 * belongs to.
 */
#include "game/common/steps.h"

// The comparison rests on the order of the enumerators: `RemovingState` through `CurlingState`
// count, `LashLifting` among them. A step inserted before `CurlingState` becomes an eye-by-eye
// step without any change here.
bool VelmoraTargetEyeHelper::IsStateForBothEyes(VelmoraStates step) {
  return step <= VelmoraStates::CurlingState || step == VelmoraStates::EyeshadowMakeUp ||
         step == VelmoraStates::Eyeliner;
}

VelmoraStates VelmoraStatesToToolsHelper::ToVelmoraState(ToolType toolType) {
  using enum VelmoraStates;
  static const std::map<ToolType, VelmoraStates> kSteps = {
      {ToolType::None, RemovingState},
      {ToolType::RemoverTweezer, RemovingState},
      {ToolType::CleaningSpray, CleaningState},
      {ToolType::CleaningBrush, CleaningState},
      {ToolType::AdderTweezer, AddingState},
      {ToolType::EyelashBrusher, BrushingState},
      {ToolType::PainterMascara, PaintingState},
      {ToolType::OneByOneAdderTweezer, OneByOneState},
      {ToolType::PainterMascaraV2, PaintingStateV2},
      {ToolType::Curler, CurlingState},
      {ToolType::EyeShadowTool, EyeshadowMakeUp},
      {ToolType::SmallEyeshadow, EyeshadowMakeUp},
      {ToolType::Lipstick, LipsMakeUp},
      {ToolType::EyelinerTool, Eyeliner},
  };
  // Checked before the lookup so that the exception names the tool, which the one from `at` would
  // not.
  if (!kSteps.contains(toolType)) throw std::out_of_range("toolType: " + EnumName(toolType) + " has no step");
  return kSteps.at(toolType);
}
