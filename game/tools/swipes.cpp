/*
 * Walks a tool along a list of strokes, moving `CurrentIndex` up by one each time the mover
 * reports a finished stroke. Each step has two halves: `TravelTo` locks the tool and carries it to
 * the stroke's start, and after the travel time `TakeUp` gives the mover its new ends and unlocks
 * the tool. When no stroke is left, `Complete` goes out, once for each `Prepare`.
 */
#include "game/tools/swipes.h"

namespace {
constexpr float kTravelSeconds = 0.5f;
}

void ToolMovementAxisData::Describe(Fields& fields) {
  fields.Require("start", start);
  fields.Require("end", end);
  fields.Add("weightsController", weightsController);
}

void SwipeSequence::Describe(Fields& fields) {
  ToolEventsListener::Describe(fields);
  fields.Require("mover", mover);
  fields.Add("setRotation", setRotation);
}

void SwipeSequence::SubscribeEvents() {
  ToolEventsListener::SubscribeEvents();
  mover->ToolCompleted.Connect(this, &SwipeSequence::OnComplete);
}

void SwipeSequence::UnsubscribeEvents() {
  ToolEventsListener::UnsubscribeEvents();
  mover->ToolCompleted.Disconnect(this);
}

void SwipeSequence::Prepare(Eyelash&) {
  travel_.Kill();
  CurrentIndex = -1;
  IsCompleted = false;
}

void SwipeSequence::Begin() {
  // With two strokes the index runs from -1 through 0 and 1 to 2, where `StrokeAt` gives null, so
  // a completed series does nothing here.
  if (CurrentIndex < 0) {
    OnComplete();
  } else if (const ToolMovementAxisData* stroke = StrokeAt(CurrentIndex)) {
    // The tool has come in afresh, and so must find its stroke again.
    TravelTo(*stroke);
  }
}

void SwipeSequence::OnComplete() {
  if (IsCompleted) return;
  if (const ToolMovementAxisData* stroke = StrokeAt(++CurrentIndex)) return TravelTo(*stroke);
  PutPosedOnTool();
  IsCompleted = true;
  Complete.Emit();
}

void SwipeSequence::TravelTo(const ToolMovementAxisData& stroke) {
  const bool isFirst = CurrentIndex == 0;
  // `CanTap` is false while this is, so no new press can start during the travel.
  GetTool().IsActivated = false;
  if (const auto posed = mover->toolMovementAnimationByProgress) {
    posed->ControlledTransform().SetParent(mover->Owner().Parent());
    posed->weightsController = {};
  }
  if (!isFirst) mover->Reset();
  if (setRotation) {
    mover->MoveManually(stroke.start->Position(), stroke.start->Rotation(), kTravelSeconds, !isFirst);
  } else {
    mover->MoveManually(stroke.start->Position(), kTravelSeconds, !isFirst);
  }
  travel_.Kill();
  travel_ = Tween::Delay(this, kTravelSeconds, [this, stroke] { TakeUp(stroke); }).SetUnscaled();
}

void SwipeSequence::TakeUp(const ToolMovementAxisData& stroke) {
  mover->applyStartPosition = stroke.start;
  mover->applyEndPosition = stroke.end;
  if (const auto posed = mover->toolMovementAnimationByProgress) posed->weightsController = stroke.weightsController;
  mover->Reset();
  GetTool().IsActivated = true;
}

void SwipeSequence::PutPosedOnTool() const {
  if (const auto posed = mover->toolMovementAnimationByProgress) {
    Tweens::Kill(&posed->ControlledTransform());
    posed->ControlledTransform().SetParent(mover->gfx.Get());
  }
}

void SwipeSequence::OnToolDeactivated() {
  // Otherwise the pending `TakeUp` would mark a tool that has left as activated.
  travel_.Kill();
  PutPosedOnTool();
}
