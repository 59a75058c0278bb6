#pragma once

#include "framework/ui/element.h"
#include "platform/base/color.h"

class Image;

/// Counts a step's time down while it is shown and not paused, and then ends the step.
class MiniGameChooseBattleTimeBar : public KZ_UISystem_UIElement {
 public:
  static constexpr const char* ID = "chooseBattleTimeBar";
  static constexpr int kFull = 100;

  static inline bool isPaused = false;
  static inline int countingFactor = 7;  ///< The step's seconds.
  static inline Signal<> OnResetProgressValue;

  /// How much is lost a second. It is a whole number, so a step of 12 seconds lasts 12.375, and one of 0 or of more
  /// than 100 lasts for ever.
  static float CountingSpeed() { return countingFactor == 0 ? 0 : kFull / countingFactor; }

  void Describe(Fields& fields) override;
  std::string GetID() const override { return ID; }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void ResetProgressValue() { progressValue = kFull; }
  void EnableTimeBar() { isPaused = false; }

  Ref<Image> progress;
  float progressValue = kFull;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool _timeBarRanOut = false;
};

/// Makes the last seconds of the countdown beside it plain to see: its fill turns to `warningColor`, and its clock and
/// its backing beat.
class TimeBarWarning : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<MiniGameChooseBattleTimeBar> timeBar;
  Ref<SceneObject> clock;
  Color warningColor;
  float warningSeconds = 3;  ///< Left, when the warning begins.

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Color calmFill;
  Color calmBacking;
};
