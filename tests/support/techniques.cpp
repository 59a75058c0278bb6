/*
 * Maps each kind of step to the function that plays a little of it. The functions are spread over
 * several sources and share one signature, so whoever plays a level can call the result again and
 * again without knowing which step it is on.
 */
#include "tests/support/techniques.h"

Technique TechniqueFor(VelmoraStates step) {
  // Built at the first call and kept for the rest of the process.
  static const std::map<VelmoraStates, Technique> kTechniques = {
      {VelmoraStates::RemovingState, PullOldLashes},  {VelmoraStates::AddingState, LayStrip},
      {VelmoraStates::OneByOneState, SetPiece},       {VelmoraStates::EyeshadowMakeUp, ShadeEyelid},
      {VelmoraStates::Eyeliner, DrawEyeliner},        {VelmoraStates::Glitter, AddGlitter},
      {VelmoraStates::LipsMakeUp, PaintLips},         {VelmoraStates::CurlingState, Curl},
      {VelmoraStates::LashLifting, LiftLashes},       {VelmoraStates::EyeChangeState, TryLenses},
      {VelmoraStates::EndLevelPose, TakePhoto},       {VelmoraStates::UserChooseState, ChooseStep},
      {VelmoraStates::RemovingState, PullOldLashes},  {VelmoraStates::AddingState, LayStrip},
      {VelmoraStates::OneByOneState, SetPiece},       {VelmoraStates::BrushingState, BrushLashes},
      {VelmoraStates::CleaningState, CleanLashes},    {VelmoraStates::PaintingState, CoatLashes},
      {VelmoraStates::PaintingStateV2, StrokeLashes}, {VelmoraStates::EyeshadowMakeUp, ShadeEyelid},
      {VelmoraStates::Eyeliner, DrawEyeliner},        {VelmoraStates::Glitter, AddGlitter},
      {VelmoraStates::LipsMakeUp, PaintLips},         {VelmoraStates::CurlingState, Curl},
  };
  // A step without an entry throws std::out_of_range here, so a new kind of step needs a line
  // above before it can be played.
  return kTechniques.at(step);
}
