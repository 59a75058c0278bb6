#pragma once

#include "game/treatment/treatment.h"

class CharacterTimelineController;
class ToolBase;

/// One step of a treatment, bound to its entry of the list. Unless it says otherwise, the okay button finishes it.
class VelmoraBaseState : public MiniGamesBaseState {
 public:
  /// How many user-choose steps this level has passed; they count in a step's number for analytics and ads.
  static inline int CurrentChosenStateCount = 0;
  static void Init() { CurrentChosenStateCount = 0; }

  void InitState() override;
  void OnExit() override;

  virtual VelmoraStates GetStateEnum() const { return CurrentStateData.velmoraState; }

  VelmoraStateData CurrentStateData;
  Action OnEmptyChooseButtonClicked;

 protected:
  std::string StateName() const override { return EnumName(GetStateEnum()); }
  int CurrentMiniGameLevelForAnalytics() const override;
  void StartState() override;
  void OnButtonClicked(const std::string& buttonID) override;

  virtual void SetStateBarInProgress();
  virtual void SetStateBarFinish();
  virtual void ShowUi() {}
  virtual void HideUi() {}

  VelmoraGameStateManager& Manager() const { return dynamic_cast<VelmoraGameStateManager&>(*BehaviourProcessor); }
  StateHolder& Holder() const { return Manager().miniGameData; }
  VelmoraCharacter& Client() const { return *Holder().velmoraCharacter; }
  CharacterTimelineController& Timelines() const;
  /// The level's settings for `step`. Throws `DataError` when it has none.
  const LevelStateData& Settings(VelmoraStates step) const { return Manager().CurrentLevel().RequireStateData(step); }
  static bool CanUseBothEyes() { return VelmoraGameStateManager::CanUseBothEyes(); }

  EyeSide TargetEye() const { return CurrentStateData.targetEye; }
  Eyelash& GetEyelash(EyeSide eyeSide) const { return Holder().GetEyelash(eyeSide); }
  Eyelash& GetTargetEyelash() const { return GetEyelash(TargetEye()); }
  /// The place of this entry among those that are not for the right eye: that of its dot, and of its settings.
  int GetOnlyLeftEyeIndex() const;

  void PrepareToolForTargetEye(ToolBase& tool) const;
  /// Blends to the tool's camera for this eye, in `duration` seconds.
  void SetToolCamera(ToolType toolType, float duration) const { SetToolCamera(toolType, TargetEye(), duration); }
  static void SetToolCamera(ToolType toolType, EyeSide eyeSide, float duration);
  static void PlaySparkleParticle();

  /// Switches an object off after unscaled `seconds`, when this step is long gone, unless `SwitchOn` comes first.
  static void SwitchOffLater(SceneObject& object, float seconds);
  static void SwitchOn(SceneObject& object);

 private:
  void HandleSkipButton();
  bool IsOneOfTwoEntries(EyeSide eye) const;
};

class IVelmoraBothEyesState {
 public:
  /// Returns what would make `otherEye` look as `currentEye` does. It may run long after the step has gone, and on an
  /// eye that is done already.
  virtual Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) = 0;
  virtual void DeactivateStateForSkipping() = 0;

 protected:
  ~IVelmoraBothEyesState() = default;
};

/// A step that is done eye by eye, and whose second eye can be skipped.
class VelmoraBothEyesState : public VelmoraBaseState, public IVelmoraBothEyesState {
 public:
  void OnExit() override;
  Action SetOtherEyeFromTargetEye(Eyelash&, Eyelash&) override { return nullptr; }
  void DeactivateStateForSkipping() override {}

 protected:
  /// For the steps whose whole result lies in the lashes' shapes.
  static Action CopyOfShapes(Eyelash& from, Eyelash& to);
};

class VelmoraBothEyesStateHelper {
 public:
  static bool IsTypeBothEyesState(const VelmoraBaseState& state) {
    return dynamic_cast<const IVelmoraBothEyesState*>(&state);
  }
  static void ShowSkipButton();
  static Eyelash& GetEyelash(EyeSide eyeSide) { return Treatment().GetEyelash(eyeSide); }
  static Action SetOtherEyeFromTargetEye(IVelmoraBothEyesState& state);
  /// Copies the finished eye to the other now or, in two-eye play, keeps the copy for a skip.
  static void RunOrSaveSecondEyeAction(IVelmoraBothEyesState& state);
};
