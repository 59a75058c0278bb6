#pragma once

#include "framework/core/speed_calculator.h"
#include "framework/ui/element.h"

class Animator;
class Image;
class Text;

/// Turns a value into how far a round bar's fill lies left of its frame.
struct RoundBarData {
  /// Also keeps the answer in `CurrentValue`.
  float GetTheCurrent(float value);

  float MaxValueOfTime = 1;
  float CurrentValue = 0;
  float width = 0;
  bool flip = false;  ///< The bar fills as the value rises; otherwise it drains.
};

/// A percentage bar whose fill slides into its frame, and so keeps its round end.
class RoundBarControl : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Empties the bar. A `max` that is not above 0 leaves it without a scale.
  void SetUp(float max, bool flip);
  virtual void SetCurrentTime(float value);
  void SetTheBarZero();
  void SetRatio(float ratio) { speedCalculator.targetValue = ratio; }

  /// For the bar with that id: a value to ease toward, and one to jump to.
  static inline Signal<const std::string&, float> SetTarget;
  static inline Signal<const std::string&, float> SetCurrent;

  Ref<Image> FullBarImage;
  Ref<Image> BarImage;
  Ref<Text> text;
  RoundBarData data;
  KZ_SpeedCalculator speedCalculator;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SlideFillTo(float x);
};

/// Also gains up to three stars, one an update, and never loses one.
class RoundBarControlWithStarsSystem : public RoundBarControl {
 public:
  void SetCurrentTime(float value) override;
  int GetNumberOfStars() const { return stars; }

 private:
  void OnCreate() override;

  int stars = 0;
  Ref<Animator> animator;
};

class CurlingStateBar : public KZ_UISystem_UIElement {};
