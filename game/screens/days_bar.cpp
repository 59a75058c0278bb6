/*
 * Translates a level index into a day and a place within that day, and has the dots bar draw the
 * result. The lookups go through DaysDataController, which DaysBarController initialises for the
 * current level before it touches the bar.
 */
#include "game/screens/days_bar.h"

#include "framework/core/progression.h"
#include "framework/ui/generic_text.h"
#include "game/levels/days.h"
#include "platform/base/log.h"

void KZ_UI_DaysBar::Describe(Fields& fields) {
  UiDotsBarControl::Describe(fields);
  fields.Add("bonus", bonus);
  fields.Add("startText", startText);
  fields.Add("endText", endText);
  fields.Add("dayPanel", dayPanel);
}

void KZ_UI_DaysBar::InitTheDotsBar(int levelIndex) {
  const int day = GetTheDayNumber(levelIndex);
  if (startText) startText->text = std::to_string(day);
  // For day 4 the two ends read 4 and 5.
  if (endText) endText->text = std::to_string(day + 1);
  if (dayPanel) dayPanel->SetText(fmt::format("DAY {}", day));
  // The base adds dots to those already there, so a bar that is set up again needs RemoveDots
  // first.
  UiDotsBarControl::InitTheDotsBar(DaysDataController::Instance().GetTheNumberOfLevelInDay(levelIndex));
}

void KZ_UI_DaysBar::SetTheCurrentStep(int levelIndex) {
  UiDotsBarControl::SetTheCurrentStep(DaysDataController::Instance().GetTheIndexInsideTheDay(levelIndex));
}

void KZ_UI_DaysBar::SetTheCurrentStepNotFilled(int levelIndex) {
  // For the third level of a day the index is 3, so two dots fill and the level's own stays empty.
  UiDotsBarControl::SetTheCurrentStep(DaysDataController::Instance().GetTheIndexInsideTheDay(levelIndex) - 1);
}

int KZ_UI_DaysBar::GetTheDayNumber(int levelIndex) const { return DaysDataController::Instance().GetDay(levelIndex); }

void DaysBarController::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("daysBar", daysBar);
}

void DaysBarController::OnStart() {
  const int level = KZ_ProgressionSystem_ProgressionManager::CurrentCoreProgression();
  DaysDataController::Instance().Init(level);
  daysBar->InitTheDotsBar(level);
  daysBar->SetTheCurrentStepNotFilled(level);
}
