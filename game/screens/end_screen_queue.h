#pragma once

#include "platform/base/callback.h"

/// One of the screens that follow a won level.
class IEndScreen {
 public:
  virtual void ShowEndScreen() = 0;
  /// `action` runs when the player is done with the screen.
  virtual void ConnectEndAction(Action action) = 0;

 protected:
  ~IEndScreen() = default;
};

enum class EndScreenType { GameEndScreen, UnlockScreen, DayScreen, RVGameScreen };

struct EndScreenData {
  /// The highest is shown first.
  int GetPriority() const;

  EndScreenType endScreenType;
  IEndScreen* EndScreen;
};

/// Shows end screens one after another. The screens must last as long as it does.
class EndScreenProcessor : public Object {
 public:
  /// Among screens of one type, the one added last is shown first.
  void AddEndScreen(EndScreenType type, IEndScreen& screen);
  /// `action` runs as the last screen shows, and also now if the queue has only one.
  void AddRateUs(Action action);
  /// Forgets the screens, the rate-us action and who listens.
  void Clear();

  void Restart();
  void ShowNext();
  bool HasNext() const { return currentIndex + 1 < std::ssize(endScreens); }
  const EndScreenData& CurrentEndScreen() const { return endScreens.at(currentIndex); }
  const std::vector<EndScreenData>& GetScreens() const { return endScreens; }

  /// From a video that has paid out until its screen is done, during which no interstitial is shown.
  static inline bool endDayRvHasShown = false;
  Signal<> EndScreensDone;

 private:
  std::vector<EndScreenData> endScreens;
  int currentIndex = -1;
  Action _rateUsAction;
};
