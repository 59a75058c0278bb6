#pragma once

#include "game/common/steps.h"
#include "game/screens/dots_bar.h"

class Image;
class Sprite;

struct StateBarData {
  void Describe(Fields& fields);

  VelmoraStates state = VelmoraStates::None;
  std::shared_ptr<Sprite> defaultSprite;
  std::shared_ptr<Sprite> doneSprite;
};

class VelmoraStateUIBarDataHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("stateBarData", stateBarData); }

  std::vector<StateBarData> stateBarData;
};

class StateUiBarItem : public UiDotsBarElement {
 public:
  void Describe(Fields& fields) override;
  void SetDot(UiDotBarStep step) override;
  void SetSprite(const std::shared_ptr<Sprite>& defaultSprite, const std::shared_ptr<Sprite>& doneSprite);

  Ref<Image> defaultImage;  ///< Shows until the dot is first set.
  Ref<Image> inProgressImage;
  Ref<Image> doneImage;
};

/// A dot for each step of the treatment. It hears the two signals only while it is enabled, and serves one level.
class EyelashStateBar : public UiDotsBarControl {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void SetBarData(const std::vector<VelmoraStates>& states);
  /// Beginnings and ends are counted apart, so a step may begin before the last one has ended.
  void SetStep(UiDotBarStep step) override;
  void SetStep(int dot, UiDotBarStep step);
  void SetImages(const std::vector<VelmoraStates>& states);
  /// Null, with an error in the log, when the holder lacks the step.
  const StateBarData* GetStateBarData(VelmoraStates state) const;
  void CreateInsideBars();

  static inline Signal<const std::vector<VelmoraStates>&> Init;
  static inline Signal<UiDotBarStep> SetStateStep;

  std::shared_ptr<const VelmoraStateUIBarDataHolder> stateBarDataHolder;
  Ref<RectTransform> insideLineTransform;
  int progressIndex = 0;
  int completeIndex = 0;
};
