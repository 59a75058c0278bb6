#pragma once

#include "framework/core/speed_calculator.h"
#include "framework/events/event_listener.h"

class KZ_UIComponents_GenericText;
class RectTransform;

/// A number that eases toward a target.
class KZ_Coinsystem_CounterUI : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("speedCalculator", speedCalculator); }

  KZ_SpeedCalculator speedCalculator;

 protected:
  void OnStart() override;
  void OnUpdate() override { UpdateCurrentValue(); }
  virtual void UpdateCurrentValue();
  virtual void OnUpdateCurrentValue() {}
  virtual void OnInitCounter() {}
};

/// Prints it.
class KZ_CoinSystem_TextCounter : public KZ_Coinsystem_CounterUI {
 public:
  void Describe(Fields& fields) override;
  virtual void SetDirectly(int target);
  virtual void SetText();

  bool abbreviate = false;
  Ref<KZ_UIComponents_GenericText> counterText;

 protected:
  void OnUpdateCurrentValue() override { SetText(); }
  void OnInitCounter() override;
};

/// Shows the wallet's saved total. *Each* enabled counter credits the wallet with the amount of an update-coin event,
/// so a screen that sends that event must have one counter only.
class KZ_Coinsystem_CoinUI : public Listening<KZ_CoinSystem_TextCounter> {
 public:
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Counts up by `value`, and has the wallet add and save it.
  virtual void UpdateCoins(int value);
  /// Counts to the wallet's saved total.
  void UpdateCoins();

 protected:
  void OnInitCounter() override;
};

/// Flies a coin from a point in the world to the counter, and credits its amount when it lands.
class KZ_Coinsystem_CoinCollectUi : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void OnCollectCoin(Vec3 worldPos, int amount);
  void OnCollectCoin(const Transform& from, int amount) { OnCollectCoin(from.Position(), amount); }

  Ref<RectTransform> coinPrefab;  ///< An inactive object to copy.
  Ref<RectTransform> coinCounter;
};
