#pragma once

#include "framework/events/vocabulary.h"
#include "framework/input/input_handler.h"
#include "game/common/tool_events.h"
#include "game/eyelashes/tool_places.h"
#include "game/tools/tool_hints.h"

/// A part of a tool that has to be set up for the eye that it is about to work on.
class IEyelashToolItemPrepare {
 public:
  virtual void Prepare(Eyelash& eyelash) = 0;

 protected:
  ~IEyelashToolItemPrepare() = default;
};

/// A treatment tool. A step prepares it for an eye and activates it; it flies in, and from then on a finger anywhere on
/// the screen first *prepares* it for `toolApplyTime` and then *applies* it, until the step deactivates it again.
/// Each moment raises its signal, for the companion components, and then calls the tool's own hook.
/// A tool's rule is split: its gesture and what it reports are here, what it works on is in eyelashes/ (or on the face,
/// in character/), and when it comes, for which eye, and what its work scores belong to its step in treatment/.
class ToolBase : public KZ_Input_InputHandler, public IEyelashToolItemPrepare {
 public:
  static constexpr float kFlightSeconds = 0.75f;

  void Describe(Fields& fields) override;

  void Prepare(Eyelash& eyelash) override;
  /// `onCompleteAction` runs when the tool has arrived, unless it is deactivated before.
  virtual void ActiveTheTool(Action onCompleteAction);
  virtual void DeactivateTheTool();
  bool CanTap() override { return canTap && IsActivated && !IsPressLeftOver(); }
  void HandleTap() override;
  void HandleTapUp() override;

  /// Whether the finger that is down was down already when the tool arrived. Such a press was meant for what came
  /// before, the last step's tool or a card of a bar: it works neither the tool nor its mover until it is lifted.
  bool IsPressLeftOver() const { return _pressLeftOver; }

  /// A scripted move, during which the tool cannot be tapped. With `changeCamera` its camera goes along.
  void MoveLocalManually(Vec3 targetPos, float duration, bool changeCamera);
  void MoveWorldManually(Vec3 targetPos, float duration, bool changeCamera);

  /// Shows the hand's gesture over the tool, and again soon after any stroke that got no further. With `place`, the
  /// hand waits over `place` instead, where the tool is on its way to; with a `path`, a loop goes along it first.
  void ShowHint(TypeOfGuide gesture, SceneObject* place = nullptr, const HandPath& path = {});
  /// The same for a hand that has just been shown, as `GuidesHelper::ShowSwipeOutside` shows it.
  void HoldHint(TypeOfGuide shown, SceneObject* place = nullptr, const HandPath& path = {});
  /// Tells that the stroke under way has done something; filling the progress bar tells it too.
  void MarkProgress() { _strokeProgressed = true; }

  bool IsOkayButtonActivated() const { return _isOkayButtonActivated; }
  /// Shows or hides the okay button.
  void SetIsOkayButtonActivated(bool activated);
  void OnToolStoppedControl();
  /// From all of its signals.
  void DisconnectListener(const Component& listener);
  void SetToolInOutPositionsFromEyelash(EyeSide eyeSide);
  void SetInOutToolsIfNotSet();
  std::string ToolActivateAnimID() const { return std::to_string(Owner().InstanceId()) + "_Activate"; }
  std::string ToolDeactivateAnimID() const { return std::to_string(Owner().InstanceId()) + "_Deactivate"; }

  float toolApplyTime = 0.1f;  ///< Seconds, above 0.
  ToolType toolType = ToolType::None;
  bool hasFeedbackTextWithAnim = false;        ///< Praises the player as it leaves.
  bool setInOutToolPositionsAutomatic = true;  ///< When off, the next two stand in for the eye's places.
  Ref<SceneObject> startPosition;
  Ref<SceneObject> hidePosition;
  bool showReminderUIWithTool = false;
  Ref<SceneObject> gfx;
  bool rotateGfxOnActivate = false;  ///< To the rotation of the place where it works.

  ::EyelashInOutToolData EyelashInOutToolData;
  bool IsActivated = false;  ///< At the eye, and usable.
  bool IsApplying = false;

  Signal<> ToolStartedPreparingApply;
  Signal<float> ToolPreparingToApply;  ///< With the share of `toolApplyTime` that has passed.
  Signal<> ToolStoppedPreparing;
  Signal<> ToolStartedApply;
  Signal<> ToolApplying;
  Signal<> StopToolApplying;
  Signal<> ToolActivated;
  Signal<> ToolDeactivated;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnTap() override;
  void OnTapHold() override;
  void OnTapUp() override;

  virtual void OnToolStartedPreparingApply();
  virtual void OnToolPreparingToApply(float /*ratio*/) {}
  virtual void OnToolStoppedPreparingApply() { OnToolStoppedControl(); }
  virtual void OnToolStartedApply() { IsApplying = true; }
  virtual void OnToolApplying() {}
  virtual void OnToolStoppedApply();
  virtual void OnDeactivateOnlyIfActivated() {}
  virtual void OnDeactivateOnlyIfNotActivated() {}
  virtual bool HideUIButtonWhenActivate() const { return true; }

  /// Shows the tool, and calls off whatever still belongs to its last leaving. Every activation begins with it.
  void Reappear();
  /// Puts the tool where it waits for this eye.
  void PlaceOutside() { Owner().SetPosition(EyelashInOutToolData.outPosition->Position()); }

 private:
  void OnArrived();
  void OnActivated();
  /// After a stroke, shows why nothing happened.
  void ReshowHintIfFruitless();
  /// Takes the hand away with the tool.
  void ForgetHint();

  bool _isToolApplied = false;
  float _toolDelayedTime = 0;
  bool _isTapped = false;
  bool _isOkayButtonActivated = false;
  bool _pressLeftOver = false;
  std::optional<TypeOfGuide> _hint;
  Ref<SceneObject> _hintPlace;  ///< The tool's own object, unless the hand waits elsewhere for it.
  HandPath _hintPath;
  bool _strokeProgressed = false;
  int _fillsAtStroke = 0;
};

/// The base of a component that reacts to one tool.
class ToolEventsListener : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Found on or above its object when unset. Safe before the first hook, as when a hidden tool is prepared.
  ToolBase& GetTool();

  bool getApplyHandlerFromParent = true;
  Ref<ToolBase> Tool;
  bool EventsConnected = false;

 protected:
  void OnCreate() override { FindTool(); }

  virtual void OnToolStartedPreparingApply() {}
  virtual void OnToolPreparingApply(float /*ratio*/) {}
  virtual void OnToolStoppedPreparing() {}
  virtual void OnToolStartedApply() {}
  virtual void OnToolApplying() {}
  virtual void OnToolStoppedApply() {}
  virtual void OnToolActivated() {}
  virtual void OnToolDeactivated() {}

 private:
  void FindTool();
};

class ToolHelper {
 public:
  /// Prepares the parts on and below the tool's object, inactive ones too but not other tools, and then the tool.
  static void PrepareTool(ToolBase& toolBase, EyeSide eyeSide);
  /// Prepares everything on and below `object`.
  static void PrepareTool(const SceneObject& object, EyeSide eyeSide);
};
