/*
 * Keeps end screens sorted by priority and steps through them. Restart shows the first, and each
 * screen's end action calls ShowNext, until no screen is left and EndScreensDone is emitted.
 */
#include "game/screens/end_screen_queue.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/names.h"

int EndScreenData::GetPriority() const {
  switch (endScreenType) {
    case EndScreenType::GameEndScreen:
      return 500;
    case EndScreenType::UnlockScreen:
      return 400;
    case EndScreenType::DayScreen:
      return 300;
    case EndScreenType::RVGameScreen:
      return 100;
  }
  return 0;
}

void EndScreenProcessor::AddEndScreen(EndScreenType type, IEndScreen& screen) {
  const EndScreenData added{type, &screen};
  // Equal priorities yield as well. With 500, 400 and 300 queued, another 400 goes in at position
  // 1, ahead of the older one.
  const auto yields = [&](const EndScreenData& queued) { return queued.GetPriority() <= added.GetPriority(); };
  endScreens.insert(std::ranges::find_if(endScreens, yields), added);
}

void EndScreenProcessor::AddRateUs(Action action) {
  _rateUsAction = std::move(action);
  if (endScreens.size() == 1) _rateUsAction();
}

void EndScreenProcessor::Clear() {
  endScreens.clear();
  _rateUsAction = nullptr;
  EndScreensDone.DisconnectAll();
}

void EndScreenProcessor::Restart() {
  // ShowNext advances before it shows, so -1 leads to screen 0. An empty queue emits
  // EndScreensDone right away.
  currentIndex = -1;
  ShowNext();
}

void EndScreenProcessor::ShowNext() {
  Log::Info("Showing next");
  if (!HasNext()) {
    Log::Info("Ending");
    return EndScreensDone.Emit();
  }
  ++currentIndex;
  // The index has already moved, so HasNext is false here exactly when the screen about to show is
  // the last.
  if (!HasNext()) _rateUsAction();
  const auto [type, screen] = CurrentEndScreen();
  Log::Info("Showing {}", EnumName(type));
  screen->ShowEndScreen();
  screen->ConnectEndAction({this, &EndScreenProcessor::ShowNext});
}
