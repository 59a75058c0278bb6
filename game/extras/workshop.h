#pragma once

#include "game/tools/tool.h"
#include "game/tools/tool_camera.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

/// A button that calls an operation of a component which nothing else in a scene would call, so that it can be tried.
class WorkshopButton : public Component, public IPointerHandler {
 public:
  enum class Operation {
    Execute,  ///< Of any executor.
    MakeTween,
    GiveBoost,
    RotateToGradual,
    PlayConfetti,
    TakePhoto,
    SumTextures,
    MaskTextures,
    ClearExceptMask,
    LogColor,
    SetGuide,
    ShowInterstitial,
    SetRoundBar,  ///< Eases the target's round bar toward each of `values` in turn.
    Spray,        ///< Sends the event that starts the sprays, the target's among them.
    CallGuides,   ///< Has the guides manager begin, then end, each guide that bears the id of the target's guide.
    /// Films the target's battle character for her portrait, as a battle's end does: once, since her camera stays
    /// where it was set free.
    TakePortrait,
    CloseScene,
  };

  void Describe(Fields& fields) override;

  Operation operation = Operation::Execute;
  Ref<SceneObject> target;  ///< Has the component.
  /// For a tween or a turn: where to, each in turn.
  std::vector<Ref<SceneObject>> places;
  std::vector<float> values;  ///< For a round bar: what it shows, each in turn.

 private:
  void OnPointerClick(const PointerEvent&) override;
  const SceneObject& NextPlace();
  float NextValue();

  int clicks_ = 0;
};

/// A button that switches one object on, and its siblings off.
class WorkshopTab : public Component, public IPointerHandler {
 public:
  void Describe(Fields& fields) override { fields.Require("bench", bench); }

  Ref<SceneObject> bench;

 private:
  void OnPointerClick(const PointerEvent&) override;
};

/// A tool that does no work of its own, so that the parts that go with a tool can be tried without a treatment. It
/// flies from `hidePosition` to `startPosition` when it is first shown, and from then on prepares and applies under any
/// finger, as every tool does.
class WorkshopTool : public ToolBase {
 public:
  void Describe(Fields& fields) override;

  Ref<CameraMovementWithTool> camera;  ///< Follows the tool from its arrival, as an eye's camera does in a treatment.

 private:
  void OnCreate() override;
  void OnStart() override;
  /// The workshop has no okay button to hide, though it may have an interface manager to ask for one.
  bool HideUIButtonWhenActivate() const override { return false; }
};
