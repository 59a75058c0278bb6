#pragma once

#include "framework/ui/element.h"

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
