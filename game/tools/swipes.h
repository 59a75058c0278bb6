#pragma once

#include "game/tools/line_mover.h"
#include "platform/tween/tween.h"

/// One stroke.
struct ToolMovementAxisData {
  void Describe(Fields& fields);

  Ref<SceneObject> start;
  Ref<SceneObject> end;
  WeightController<TransformWeight> weightsController;
};

/// Leads a one-axis tool through a series of strokes, carrying it from the end of each to the start of the next.
/// After `Prepare` the series begins, at its first stroke, with the tool's activation or with `Begin`.
class SwipeSequence : public ToolEventsListener, public IEyelashToolItemPrepare {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void Prepare(Eyelash& eyelash) override;

  /// Takes the tool to the first stroke or, if the series has begun, back to the start of the current one.
  void Begin();
  /// Goes on to the next stroke.
  virtual void OnComplete();

  Ref<ToolMovementInOneAxis> mover;
  bool setRotation = true;
  int CurrentIndex = -1;
  bool IsCompleted = false;
  Signal<> Complete;  ///< After the last stroke.

 protected:
  void OnToolActivated() override { Begin(); }
  void OnToolDeactivated() override;

 private:
  /// Null when there is none.
  virtual const ToolMovementAxisData* StrokeAt(int index) const = 0;
  void TravelTo(const ToolMovementAxisData& stroke);
  void TakeUp(const ToolMovementAxisData& stroke);
  /// Lets the posed object, if there is one, ride on the tool again.
  void PutPosedOnTool() const;

  Tween travel_;
};

template <std::derived_from<ToolMovementAxisData> Stroke>
class OnlySwipeMovementMechanic : public SwipeSequence {
 public:
  void Describe(Fields& fields) override {
    SwipeSequence::Describe(fields);
    fields.Add("toolsMovementAxisData", toolsMovementAxisData);
  }
  /// Null before the first stroke and after the last.
  const Stroke* GetCurrentType() const { return StrokeAt(CurrentIndex); }

  std::vector<Stroke> toolsMovementAxisData;

 private:
  const Stroke* StrokeAt(int index) const override {
    return index >= 0 && index < std::ssize(toolsMovementAxisData) ? &toolsMovementAxisData[index] : nullptr;
  }
};
