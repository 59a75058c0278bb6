#pragma once

#include <optional>

#include "framework/ui/element.h"
#include "platform/base/color.h"

class AudioClip;
class Image;
class Text;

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
  /// The unpaused seconds until it runs out; none while it never will.
  std::optional<float> SecondsLeft() const;

  Ref<Image> progress;
  float progressValue = kFull;
  /// Once in each showing, as the step is ended.
  Signal<> RanOut;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool _timeBarRanOut = false;
};

/// Makes the countdown beside it plain to see and hear, which the player, busy with the options, would miss: it shows
/// the whole seconds left on its clock; in the last `warningSeconds` its fill turns to `warningColor`, its clock and
/// its backing beat and each second knocks; and when the time is up it says so, in word and sound, as the step changes.
class TimeBarWarning : public Component {
 public:
  static constexpr const char* kTimeUpWord = "time's up";

  void Describe(Fields& fields) override;

  Ref<MiniGameChooseBattleTimeBar> timeBar;
  Ref<SceneObject> clock;
  Ref<Text> secondsLabel;
  Color warningColor;
  float warningSeconds = 3;  ///< Left, when the warning begins.
  std::shared_ptr<const AudioClip> tick;
  std::shared_ptr<const AudioClip> timeUp;
  float volume = 1;              ///< Of both sounds, as the audio table gives its effects theirs.
  std::string timeUpFeedbackId;  ///< Of the text effect that says so.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTimeUp();
  void Play(const std::shared_ptr<const AudioClip>& sound);

  Color calmFill;
  Color calmBacking;
  int lastSecond_ = 0;  ///< The whole second last shown.
};
