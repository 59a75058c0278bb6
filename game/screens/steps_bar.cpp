/*
 * Shows a treatment as a row of dots and moves them on as its steps begin and end. `Init` creates
 * and spaces the dots, after which `SetStateStep` advances two separate counters, one for
 * beginnings and one for ends. `SetImages` matches states to dots by position, so the dots must
 * exist before it is called.
 */
#include "game/screens/steps_bar.h"

#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"

void StateBarData::Describe(Fields& fields) {
  fields.Require("state", state);
  fields.Add("defaultSprite", defaultSprite);
  fields.Add("doneSprite", doneSprite);
}

void StateUiBarItem::Describe(Fields& fields) {
  UiDotsBarElement::Describe(fields);
  fields.Require("defaultImage", defaultImage);
  fields.Require("inProgressImage", inProgressImage);
  fields.Require("doneImage", doneImage);
}

void StateUiBarItem::SetDot(UiDotBarStep step) {
  UiDotsBarElement::SetDot(step);
  // Nothing here enables this image again, so the first call ends its use for good.
  defaultImage->SetEnabled(false);
}

void StateUiBarItem::SetSprite(const std::shared_ptr<Sprite>& defaultSprite,
                               const std::shared_ptr<Sprite>& doneSprite) {
  defaultImage->sprite = doneImage->sprite = doneSprite;
  inProgressImage->sprite = defaultSprite;
}

void EyelashStateBar::Describe(Fields& fields) {
  UiDotsBarControl::Describe(fields);
  fields.Add("stateBarDataHolder", stateBarDataHolder);
  fields.Require("insideLineTransform", insideLineTransform);
}

void EyelashStateBar::SubscribeEvents() {
  UiDotsBarControl::SubscribeEvents();
  Init.Connect(this, &EyelashStateBar::SetBarData);
  // The lambda picks the one-argument `SetStep` from the two overloads.
  SetStateStep.Connect(this, [this](UiDotBarStep step) { SetStep(step); });
}

void EyelashStateBar::UnsubscribeEvents() {
  UiDotsBarControl::UnsubscribeEvents();
  Init.Disconnect(this);
  SetStateStep.Disconnect(this);
}

void EyelashStateBar::SetBarData(const std::vector<VelmoraStates>& states) {
  InitTheDotsBar(std::ssize(states));
  CreateInsideBars();
}

void EyelashStateBar::CreateInsideBars() {
  GridLayout& grid = DotsHolder->RequireComponent<GridLayout>();
  // At least one column, since the count is a divisor below and the list may be empty.
  grid.columns = std::max<int>(uiDotsBarElements.size(), 1);
  // The dots of a long treatment close up to stay within their holder.
  const float room = DotsHolder->RequireComponent<RectTransform>().Size().x;
  // With a room of 500 and cells of 40, ten dots leave 500 / 10 - 40 = 10, so a spacing of 20
  // shrinks to 10. Five dots would leave 60 and keep the 20.
  grid.spacing.x = std::min(grid.spacing.x, room / grid.columns - grid.cell.x);
  // Reaches from the middle of the first dot to the middle of the last: (40 + 10) * 9 = 450 in the
  // example above, and 0 for a single dot.
  insideLineTransform->size.x = (grid.cell.x + grid.spacing.x) * (grid.columns - 1);
}

void EyelashStateBar::SetStep(UiDotBarStep step) {
  // Tests the next dot to finish, even when the call reports a beginning.
  if (!CheckDot(completeIndex)) return;
  if (step == UiDotBarStep::Finish) {
    // After two beginnings and one end, dot 0 is finished, dot 1 is in progress, and the counters
    // stand at 2 and 1.
    SetStep(completeIndex++, step);
  } else if (step == UiDotBarStep::InProgress && progressIndex < std::ssize(uiDotsBarElements)) {
    SetStep(progressIndex++, step);
  }
}

void EyelashStateBar::SetStep(int dot, UiDotBarStep step) {
  if (CheckDot(dot)) uiDotsBarElements.at(dot)->SetDot(step);
}

void EyelashStateBar::SetImages(const std::vector<VelmoraStates>& states) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (const StateBarData* data = GetStateBarData(states[i])) {
      // Throws if there are fewer dots than states, or if a dot is not a `StateUiBarItem`. A state
      // without data leaves its dot's pictures as they were.
      dynamic_cast<StateUiBarItem&>(*uiDotsBarElements.at(i)).SetSprite(data->defaultSprite, data->doneSprite);
    }
  }
}

const StateBarData* EyelashStateBar::GetStateBarData(VelmoraStates state) const {
  if (stateBarDataHolder) {
    const auto& table = stateBarDataHolder->stateBarData;
    // The pointer leads into the holder's own table, so it must not outlive the holder.
    if (const auto found = std::ranges::find(table, state, &StateBarData::state); found != table.end()) return &*found;
  }
  Log::Error("{} not found.", EnumName(state));
  return nullptr;
}
