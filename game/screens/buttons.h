#pragma once

// The small buttons of a level. They raise signals, and the state machines do the rest.

#include "framework/ui/element.h"
#include "game/screens/choose_bar.h"

/// Ends a step.
class OkayButton : public KZ_UIComponents_UIButton {
 public:
  static constexpr const char* ID = "okayButton";

  std::string GetID() const override { return ID; }
  float Show() override;
  float Hide() override;
  static bool withChooseBar() { return ChooseBarHelper::isChooseBarEnable; }
};

// Both answer to the one id, and the one that fits the screen shows.
class OkayButtonWithChooseBar : public OkayButton {
 public:
  float Show() override { return withChooseBar() ? OkayButton::Show() : 0; }
};

class OkayButtonWithOutChooseBar : public OkayButton {
 public:
  float Show() override { return withChooseBar() ? 0 : OkayButton::Show(); }
};

/// Takes back the make-up of the current step. The steps and the glitter's receiver know it by its id.
struct UndoButton {
  static constexpr const char* kId = "undoButton";
  static constexpr const char* kAdLocation = "Undo";
};

/// On a choose bar: go on without a pick.
class EmptyChooseButton : public KZ_UIComponents_UIButton, public IShowAdsButton {
 public:
  static constexpr const char* Id = "EmptyChooseButton";

  std::string GetID() const override { return Id; }
  bool CanBehaveRewardedAdsButton() const override { return false; }
};

/// Offers to copy the first eye to the second. It goes away as soon as the player does anything else.
class SkipSecondEyeButton : public KZ_UIComponents_UIButton {
 public:
  static constexpr const char* ID = "SkipSecondEyeButton";
  /// It has been offered in this run of steps.
  static inline bool IsSeen = false;
  static inline Signal<> Pressed;

  std::string GetID() const override { return ID; }
  float Show() override;
  void OnClick() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
};

class LevelTapToStartButton : public KZ_UIComponents_UIButton {
 public:
  static inline Signal<> Pressed;

  void Describe(Fields& fields) override;
  void OnClick() override;

  bool isRv = false;  ///< A video must be watched first.
  std::string adsLocation;

 private:
  static void SendPressed() { Pressed.Emit(); }
};

/// Looks like an answer to the client for players who can also turn her away.
class LevelTapToStartButtonCorvane : public LevelTapToStartButton {
 public:
  void Describe(Fields& fields) override;
  static bool IsAcceptButton();

  Ref<SceneObject> tapToStartButton;
  Ref<SceneObject> acceptButton;

 private:
  void OnEnable() override;
};

/// Counts the level as done without playing it. It works only until the level has been started or skipped.
class MiniGameBaseSkipLevelButton : public KZ_UIComponents_UIButton {
 public:
  void OnClick() override;
  /// When false, the button switches its object off.
  virtual bool IsButtonActive() const { return true; }

 protected:
  virtual void PassTheLevel();
  static bool CanPass();

 private:
  void OnEnable() override;
};

class VelmoraSkipLevelButton : public MiniGameBaseSkipLevelButton {
 public:
  void OnClick() override;
  bool IsButtonActive() const override;
};

/// The regular level of the same number follows.
class VipSkipLevelButton : public MiniGameBaseSkipLevelButton {
 private:
  void PassTheLevel() override;
};

/// Keeps its object from a player who has not yet completed that many levels.
class ObjectHiderIfMainProgressionIsNotEnough : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("requiredMainProgression", requiredMainProgression); }

  int requiredMainProgression = 1;

 private:
  void OnCreate() override;
};
