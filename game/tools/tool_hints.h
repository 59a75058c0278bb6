#pragma once

#include "framework/events/vocabulary.h"
#include "game/common/eye_side.h"

class SceneObject;

/// Where a hand's gesture is carried to: where `onto` is seen, moved by `offset` in the world. None without `onto`.
struct HandPath {
  Ref<SceneObject> onto;
  Vec3 offset{0};
};

/// The hand and the words with which a tool explains itself.
class GuidesHelper {
 public:
  static void ShowHand(TypeOfGuide gesture);
  /// The gesture begins over `place`, and follows it while it moves; with a `path`, a loop goes along it first.
  static void ShowHand(TypeOfGuide gesture, SceneObject& place, const HandPath& path = {});
  /// The same for a hand that shows already.
  static void PointHand(SceneObject& place, const HandPath& path = {});
  /// Shows the swipe toward that eye's outer corner, and gives back the gesture that it showed.
  static TypeOfGuide ShowSwipeOutside(EyeSide eyeSide);
  static void ShowInstruction(InstructionType instruction);
  /// A tap on the button with that id, if it can be pressed.
  static void ShowTapOn(const std::string& buttonId);
};

/// The bar that shows how far a tool has got.
class ToolProgress {
 public:
  static constexpr const char* kId = "toolProgressBar";

  /// Short of `done` the bar stops here, so far from its end that it cannot be taken for full.
  static constexpr float kMostUnfinished = 0.9f;

  static void ShowEmpty();
  /// `ratio` from 0 to 1. The bar reads full only once the tool is `done`, so that no player waits at a full bar for
  /// a step that wants more.
  static void Fill(float ratio, bool done);
  static void Hide();

  /// Counts the fillings that changed the bar, so that a tool can tell that a stroke made progress.
  static inline int fills = 0;

 private:
  static inline float shown_ = 0;
};
