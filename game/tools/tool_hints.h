#pragma once

#include "framework/events/vocabulary.h"
#include "game/eyelashes/eye_side.h"

/// The hand and the words with which a tool explains itself.
class GuidesHelper {
 public:
  static void ShowHand(TypeOfGuide gesture);
  /// A swipe toward that eye's outer corner.
  static void ShowSwipeOutside(EyeSide eyeSide);
  static void ShowInstruction(InstructionType instruction);
};

/// The bar that shows how far a tool has got.
class ToolProgress {
 public:
  static constexpr const char* kId = "toolProgressBar";

  static void ShowEmpty();
  static void Fill(float ratio);
  static void Hide();
};
