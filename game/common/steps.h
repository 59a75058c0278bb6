#pragma once

#include "game/common/eye_side.h"
#include "game/common/tool_type.h"

/// The steps that a treatment can have.
enum class VelmoraStates {
  RemovingState,
  BrushingState,
  CleaningState,
  AddingState,
  PaintingState,
  OneByOneState,
  LashLifting,
  PaintingStateV2,
  CurlingState,
  EyeChangeState,
  EyeshadowMakeUp,
  LipsMakeUp,
  EndLevelPose,
  Eyeliner,
  Glitter,
  None,
  UserChooseState,
};

/// The eye that is being treated.
class VelmoraTargetEyeHelper {
 public:
  static inline EyeSide TargetEyeSide = EyeSide::Left;
  static EyeSide OtherEye() { return Opposite(TargetEyeSide); }
  /// Whether the step is done eye by eye.
  static bool IsStateForBothEyes(VelmoraStates step);
};

class VelmoraStatesToToolsHelper {
 public:
  /// The step that uses the tool. Throws `std::out_of_range` for the glitter and lash-lifting tools.
  static VelmoraStates ToVelmoraState(ToolType toolType);
};
