#pragma once

#include "game/screens/dots_bar.h"

class KZ_UIComponents_GenericText;
class Text;

/// The day of a level, with a dot for each level of that day. Its operations take level indexes, not counts of dots.
class KZ_UI_DaysBar : public UiDotsBarControl {
 public:
  void Describe(Fields& fields) override;

  void InitTheDotsBar(int levelIndex) override;
  /// Fills the dots up to that level's own.
  void SetTheCurrentStep(int levelIndex) override;
  /// Fills the dots before it.
  void SetTheCurrentStepNotFilled(int levelIndex);
  int GetTheDayNumber(int levelIndex) const;

  Ref<UiDotsBarElement> bonus;
  Ref<Text> startText;
  Ref<Text> endText;
  Ref<KZ_UIComponents_GenericText> dayPanel;
};

/// Sets a days bar up for the level that is about to be played.
class DaysBarController : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;

  Ref<KZ_UI_DaysBar> daysBar;

 private:
  void OnStart() override;
};
