#pragma once

#include "framework/core/speed_calculator.h"
#include "framework/ui/element.h"

class Image;
class KZ_UIComponents_GenericText;
class Slider;

/// One fill of a progress bar: a value that eases toward its target and shows as an image's fill amount.
class KZ_UIComponents_ProgressBarFillData {
 public:
  using FillEvents = Signal<KZ_UIComponents_ProgressBarFillData&>;

  void Describe(Fields& fields);

  void SetRatio(float ratio) { targetValue = ratio; }
  /// Jumps there. The image is remapped and looped only by the next update.
  void SetDirectly(float value);
  void Update();
  /// Puts the handle as far from `start` to `end` as the image is filled.
  void SetHandle(const RectTransform& start, const RectTransform& end) const;
  void SetHandle(Vec3 position) const;

  /// Eased, and not remapped.
  float CurrentValue() const { return _currentValue; }
  bool IsOnTarget() const { return _isOnTarget; }

  Ref<Image> fillImage;
  float targetValue = 0;
  float _currentValue = 0;
  bool setHandle = false;
  Ref<RectTransform> handle;
  bool remap = false;
  float remapMin = 0;
  float remapMax = 1;
  bool loop = false;  ///< Only the fraction of the remapped value shows.
  KZ_SpeedCalculator speedCalculator;
  float MappedValue = 0;
  float LoopedValue = 0;
  FillEvents FillEvent;  ///< Once each time the fill arrives at its target.

 private:
  bool _isOnTarget = true;
};

/// Fills that other code drives, directly or by the bar's id. An index beyond them throws `std::out_of_range`.
class KZ_UIComponents_ProgressBar : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  virtual void SetRatio(float ratio, int targetIndex = 0) { fillData.at(targetIndex).SetRatio(ratio); }
  virtual float GetRatio(int targetIndex = 0) const { return fillData.at(targetIndex).CurrentValue(); }
  bool CanShowHandleAttributes() const;

  std::vector<KZ_UIComponents_ProgressBarFillData> fillData;
  Ref<RectTransform> handleStartTransform;
  Ref<RectTransform> handleEndTransform;
  Signal<int> FillEvent;  ///< Gives the index of a fill that has arrived.
  /// Runs once, at the next arrival on any bar.
  static inline Action OnFillAction;

 protected:
  void OnUpdate() override;
  virtual void OnProgressBarFill(KZ_UIComponents_ProgressBarFillData& fill);

 private:
  void OnProgressBarFillEvent(const std::string& elementID, float ratio, int index);
};

/// Shows a bar's fill as a percentage.
class KZ_UIComponents_ProgressBarText : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;

  Ref<KZ_UIComponents_ProgressBar> progressBar;
  Ref<KZ_UIComponents_GenericText> text;
  int index = 0;

 private:
  void OnUpdate() override;
};

/// Eases a slider toward a target.
class KZ_UIComponents_SliderUI : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The target becomes the whole part of that share of the slider's maximum.
  virtual void SetRatio(float ratio);

  Ref<Slider> slider;
  float targetValue = 0;
  float lerpSpeed = 8;

 private:
  void OnUpdate() override;
};
