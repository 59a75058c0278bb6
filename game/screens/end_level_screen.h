#pragma once

#include "framework/ui/element.h"
#include "framework/ui/ui_manager.h"
#include "game/screens/end_screen_queue.h"

class KZ_UI_DaysBar;
class UIEndDayScreen;
class UIEndLevelPerType;
class UnlockScreenControllerWithoutLoading;
class UnlockScreenUiControl;

/// Opens the publisher's rating dialog, once.
class RateUsButton : public KZ_UIComponents_UIButton {
 public:
  void OnClick() override;
};

/// The screen of a won level: its reward, its unlocks and the day's reward in turn, and then the next level or
/// a visit to the store. It must be opened before the win advances the progression.
class EndLevelScreenController : public KZ_UISystem_UIScreen, public IEndScreen {
 public:
  static constexpr int kMostStars = 3;

  /// Turns a treatment's accuracy, from 0 to 100, into the stars that the next end screen shows.
  static void SetGameEndStarNumber(float accuracy);

  void Describe(Fields& fields) override;
  void ShowEndScreen() override { Owner().SetActive(true); }
  void ConnectEndAction(Action action) override;

  static inline int numberOfStars = kMostStars;
  static inline Ref<EndLevelScreenController> instance;

  Ref<UnlockScreenUiControl> unlockScreenUiControl;
  Ref<KZ_UI_DaysBar> daysBar;
  Ref<UIEndDayScreen> endDayScreen;
  Ref<UIEndLevelPerType> endLevelPerType;
  Ref<UnlockScreenControllerWithoutLoading> unlockScreenControllerWithoutLoading;
  Ref<Button> button;
  Ref<RateUsButton> rateUsButton;  ///< Its parent is switched on to offer it.

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  /// Whatever follows the level's reward covers the client, so she need not be drawn.
  void FreezePortrait();
  void ShowDay(int level);
  void QueueProgressScreens(int level);
  void OnEndScreensDone();

  EndScreenProcessor _endScreenProcessor;
};

/// The camera that shows the finished client on the end screen.
class EndLevelRenderCamera : public KZ_Patterns_SingletonMono<EndLevelRenderCamera> {
 public:
  void Describe(Fields& fields) override;
  void SetActive(bool active);

  Ref<SceneObject> cameraObject;
};
