#pragma once

// General pieces for the end of a level, which talk to each other and to the wallet through the coin events.

#include "framework/ui/coin_counters.h"
#include "framework/ui/element.h"

class Text;

/// Goes on from a level's end when the `Button` on its object is clicked. It answers one click only, so that a reward
/// cannot be taken twice while the next level is on its way.
class KZ_UIComponents_LevelButton : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void SendLoadNextLevelEvent();
  virtual void SendRestartLevelEvent();
  virtual void OnClick() { restarts ? SendRestartLevelEvent() : SendLoadNextLevelEvent(); }

  int numberOfCoins = 0;
  bool restarts = false;  ///< Which of the two a click sends.

 private:
  void OnCreate() override;
};

/// Takes the plain reward, and loads the next level when the coins have had time to fly.
class KZ_UIComponents_NoThanksButton : public KZ_UIComponents_LevelButton {
 public:
  void SendLoadNextLevelEvent() override;
};

/// Multiplies the reward by the zone in which the player stops a sliding indicator.
class KZ_UIComponents_BonusScaleButton : public KZ_UIComponents_LevelButton, public KZ_EventSystem_IEventSubscriber {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void SendLoadNextLevelEvent() override;
  void OnClick() override;
  /// From 5 in the middle to 2 at the ends.
  int CheckHowMuchWeNeedToMultiply() const;

  Ref<RectTransform> indector;
  Ref<Text> multiplyLabel;
  float numberToMultiply = 120;
  // How far from the middle each zone reaches.
  float green = 0;
  float yellow = 0;
  float orange = 0;
  float red = 0;
  float speed = 0;  ///< World units a second.

 private:
  void OnStart() override;
  void OnDestroy() override { UnsubscribeEvents(); }
  void UpdateTheNumberToMultiply(int number);
  Routine SlideIndicator();

  RoutineId movingIndectorCoroutine{};
};

class KZ_UIComponents_LoadCurrentProgressionButton : public KZ_UIComponents_UIButton {
 public:
  void OnClick() override;
};

/// Shows the coins of an update-coin event without crediting them, and credits them when told a multiplier.
class KZ_UIComponents_UICoinEndLevelCounter : public KZ_Coinsystem_CoinUI {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  using KZ_Coinsystem_CoinUI::UpdateCoins;
  void UpdateCoins(int value) override;
  void UpdateTheCounter(int multiply);

  Ref<Text> numberOfCollectedCoins;
  int numberOfCoins = 0;
};

/// Holds back the no-thanks button at first, and plays the flying coins of its object's animator.
class KZ_UIComponents_UiEndLevelControl : public Component, public KZ_EventSystem_IEventSubscriber {
 public:
  void Describe(Fields& fields) override { fields.Require("noThanksButton", noThanksButton); }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  Ref<SceneObject> noThanksButton;

 private:
  void OnEnable() override { StartRoutine(HoldBackNoThanks()); }
  void OnStart() override { SubscribeEvents(); }
  void OnDestroy() override { UnsubscribeEvents(); }
  void PlayCounterAnimation(int multiply);
  Routine HoldBackNoThanks();
};
