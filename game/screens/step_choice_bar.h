#pragma once

#include "framework/core/key_value_pair.h"
#include "game/common/steps.h"
#include "game/screens/choose_bar.h"

/// How one step is shown on the bar.
class StateChooseAsset : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  VelmoraStates velmoraState = VelmoraStates::None;
  std::shared_ptr<Sprite> uiButtonImage;
};

using StepChoice = std::shared_ptr<const StateChooseAsset>;

class UserChooseStateAssetHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("stateChooseAssets", stateChooseAssets); }
  /// Null when the step is not listed.
  StepChoice GetChooseAsset(VelmoraStates step) const;

  std::vector<StepChoice> stateChooseAssets;
};

/// Offers one step. Every step that is offered is open.
class UserChooseMechanicChooseButton : public ChooseBarButton<StepChoice> {
 public:
  using ByStep = std::vector<KZ_Core_KeyValuePair<VelmoraStates, Ref<SceneObject>>>;

  void Describe(Fields& fields) override;
  void SetUp(StepChoice asset);
  void SetUnlocked() override;
  void SetLocked() override;

  StepChoice GetOption() const override { return stateChooseAsset; }
  void SetOption(StepChoice option) override { stateChooseAsset = std::move(option); }
  std::string GetEventName() const override { return "UserMechanicChoose"; }
  std::string GetID() const override { return EnumName(Step()); }
  /// On its Use button, so that the hand, which hangs below its fingertip, leaves the step's name and picture clear.
  Vec2 PointingPlace(Vec2 pressPoint) const override;

  Ref<Image> image;  ///< Shows when the step has no animated preview.
  StepChoice stateChooseAsset;
  ByStep toolGifPlayers;
  ByStep stateNames;  ///< That of `None` serves the steps that have none.
  Ref<SceneObject> useButton;

 private:
  VelmoraStates Step() const { return stateChooseAsset ? stateChooseAsset->velmoraState : VelmoraStates::None; }
  void SetStateString(VelmoraStates step);
  void ActivateGifPlayer(VelmoraStates step);
};

class UserChooseMechanicChooseBar : public UiChooseBarControl<StepChoice, UserChooseMechanicChooseButton> {
 public:
  static constexpr const char* ID = "UserChooseMechanicChooseBar";
  /// At least as many steps as the bar has buttons, all of them in its catalogue.
  static inline Signal<const std::vector<VelmoraStates>&> SetButtons;
  static inline Signal<> SkipButtonPressed;

  void Describe(Fields& fields) override;
  std::string GetID() const override { return ID; }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  std::shared_ptr<const UserChooseStateAssetHolder> userChooseStateAssetHolder;
  Ref<Button> skipButton;

 private:
  void OnCreate() override;
  void OnSetButtons(const std::vector<VelmoraStates>& options);
};

class UserChooseMechanicChooseReceiver : public ChooseObjectReceiver<UserChooseMechanicChooseBar> {
 public:
  static inline Signal<const StepChoice&> ChooseAssetSelected;

  void OnObjectSelected(StepChoice option) override { ChooseAssetSelected.Emit(option); }
};
